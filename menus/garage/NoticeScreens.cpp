/*
 * Drives three dismissible notices on shared helpers: Listen hooks a button up on enabling, and
 * StopListening undoes it on disabling with the stored id, so listeners do not pile up over
 * repeated showings. Dismissing goes through Unload, and two of the notices then send the garage
 * to a tab with OpenGarageTab, which does nothing when there is no garage.
 */
#include "menus/garage/NoticeScreens.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "menus/garage/GarageScreenController.h"

namespace crag {
namespace {

void Unload(NorvaneScreen* screen) {
  if (ScreenManager* manager = ScreenManager::Instance(); manager && screen) manager->UnloadScreen(screen, false);
}

void OpenGarageTab(int index) {
  if (GarageScreenController* garage = GarageScreenController::Instance()) garage->LoadChosenScreen(index);
}

// An id of 0 stands for no listener, so a notice without the button can pass the result straight
// on to StopListening.
engine::ListenerId Listen(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  engine::Button* b = button.get();
  return b ? b->onClick.AddListener(std::move(action)) : 0;
}

void StopListening(const engine::Ref<engine::Button>& button, engine::ListenerId& id) {
  if (engine::Button* b = button.get(); b && id != 0) b->onClick.RemoveListener(id);
  id = 0;
}

}  // namespace

void NewBoosterScreen::Awake() { screen = GetComponent<NorvaneScreen>(); }

void NewBoosterScreen::OnEnable() { closeListener = Listen(closeButton, [this] { CloseAndOpenBoosterTab(); }); }

void NewBoosterScreen::OnDisable() { StopListening(closeButton, closeListener); }

void NewBoosterScreen::SetNewBoosterScreen(int boosterNumber, int /*amount*/) {
  engine::Image* image = boosterImage.get();
  // Numbers start at 1 while the list starts at 0: with three sprites, 1 shows entry 0 and 3 shows
  // entry 2, but 0 and 4 return here.
  if (!image || boosterNumber < 1 || boosterNumber > static_cast<int>(boosterSprites.size())) return;
  image->SetSprite(boosterSprites[static_cast<std::size_t>(boosterNumber - 1)]);
  // A null list entry leaves no sprite to take a size from.
  if (image->sprite()) image->SetNativeSize();
}

void NewBoosterScreen::CloseAndOpenBoosterTab() {
  Unload(screen.get());
  OpenGarageTab(GarageScreenController::BoosterTabIndex);
}

void UnlockedScreenController::OnEnable() {
  // Looked up at each showing, before either button can call GoToDestination, which needs it.
  screen = GetComponent<NorvaneScreen>();
  destinationListener = Listen(destinationButton, [this] { GoToDestination(); });
  closeListener = Listen(closeButton, [this] { GoToDestination(); });
}

void UnlockedScreenController::OnDisable() {
  StopListening(destinationButton, destinationListener);
  StopListening(closeButton, closeListener);
}

void UnlockedScreenController::GoToDestination() {
  if (AudioController* audio = AudioController::Instance(); audio && universalButtonSound) {
    audio->PlaySfx(universalButtonSound.get());
  }
  Unload(screen.get());
  // The index is designer data; LoadChosenScreen ignores one that has no screen, and the notice
  // then just closes.
  OpenGarageTab(destinationScreenIndex);
}

void GeneralTextScreenController::Awake() { screen = GetComponent<NorvaneScreen>(); }

void GeneralTextScreenController::OnEnable() { continueListener = Listen(continueButton, [this] { HideScreen(); }); }

void GeneralTextScreenController::OnDisable() { StopListening(continueButton, continueListener); }

void GeneralTextScreenController::SetDisplayText(const std::string& text) {
  if (engine::Text* label = generalText.get()) label->SetText(text);
}

void GeneralTextScreenController::SetTitleText(const std::string& text) {
  if (engine::Text* label = titleText.get()) label->SetText(text);
}

void GeneralTextScreenController::HideScreen() { Unload(screen.get()); }

}  // namespace crag
