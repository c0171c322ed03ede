/*
 * Ties the run's overlay to the hub. Enabling it starts the sounds, settles the saved fail mark,
 * wires the pause button and lays out the booster buttons; after that, hub events show or hide the
 * pause button. A pause tap pauses the hub first and then asks the screen manager for the menu. A
 * missing hub, audio controller or screen manager skips just the steps that need it.
 */
#include "menus/run/InGameScreenController.h"

#include "engine/core/GameObject.h"
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "framework/audio/AudioController.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/CragController.h"

namespace crag {
namespace {

constexpr float musicOff = -80.f;
constexpr int freeUpgradeWindowFails = 4;

}  // namespace

void InGameScreenController::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(this);
    return;
  }
  instance = this;
}

void InGameScreenController::OnDestroy() {
  // A duplicate turned away by Awake can pass through here too, and must not clear the pointer to
  // the first one.
  if (instance.get() == this) instance = nullptr;
}

float InGameScreenController::AmbienceVolumeFor(float level) const {
  // The tolerance scales with the larger magnitude: against -80 it is about 0.00008, so a stored
  // -80 that picked up float error still counts as off, while -79.9 does not.
  const float tolerance = std::max(1e-6f * std::max(std::fabs(level), std::fabs(musicOff)),
                                   8.f * std::numeric_limits<float>::min());
  return std::fabs(level - musicOff) < tolerance ? ambienceMaxVolume : ambienceMinVolume;
}

void InGameScreenController::PauseGame() {
  if (CragController* hub = CragController::Instance()) hub->PauseGame();
}

void InGameScreenController::OnEnable() {
  AudioController* audio = AudioController::Instance();
  if (audio && inGameMusic) audio->PlayMusic(inGameMusic.get(), 1.f);
  if (SoundDataSO* ambience = ambienceSoundData.get()) {
    // The volume goes into a data object this screen refers to, so it stays changed until
    // OnDisable sets it to 1. It is written before PlaySfx so that it is in place when the
    // ambience starts.
    ambience->_volume = AmbienceVolumeFor(SaveLoadController::GetFloat(MusicVolumeKey, 0.f));
  }
  if (audio && ambienceSoundPlayer) audio->PlaySfx(ambienceSoundPlayer.get());
  CloseFreeUpgradeWindow();
  SetPauseButtonShown(true);
  if (engine::Button* b = pauseButton.get()) {
    // The listener captures this, so OnDisable has to remove it by the id kept here.
    pauseListener = b->onClick.AddListener([this] {
      OpenPauseMenu();
      if (AudioController* a = AudioController::Instance(); a && universalButtonSound) a->PlaySfx(universalButtonSound.get());
    });
  }
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameFail.Subscribe([this](FailCause) { SetPauseButtonShown(false); }, Key());
    listeners += hub->OnGameRestart.Subscribe([this] { SetPauseButtonShown(true); }, Key());
    listeners += hub->onTutorialStart.Subscribe([this] { SetPauseButtonShown(false); }, Key());
    listeners += hub->onTutorialEnd.Subscribe([this] { SetPauseButtonShown(true); }, Key());
  }
  PlaceBoosterButtons();
}

void InGameScreenController::OnDisable() {
  if (SoundDataSO* ambience = ambienceSoundData.get()) ambience->_volume = 1.f;
  if (engine::Button* b = pauseButton.get()) b->onClick.RemoveListener(pauseListener);
  listeners.Clear();
}

void InGameScreenController::OpenPauseMenu() {
  // The menu needs a paused run under it; pausing here does not hang on a binding made elsewhere.
  PauseGame();
  if (ScreenManager* screens = ScreenManager::Instance(); screens && pauseScreen) {
    screens->LoadScreen(pauseScreen.get(), true, false, 0.f);
  }
}

void InGameScreenController::SetPauseButtonShown(bool shown) {
  if (engine::Button* b = pauseButton.get()) b->gameObject()->SetActive(shown);
}

void InGameScreenController::CloseFreeUpgradeWindow() {
  const int fails = SaveLoadController::GetInt(CustomSaveParameters::FailCount, 0);
  const int mark = SaveLoadController::GetInt(CustomSaveParameters::LatestFailCountWhereUpgradeWasPurchased, 0);
  // With the mark at 3, 7 fails give 4 and change nothing; 8 fails give 5, and the mark moves up
  // to 8.
  if (fails - mark > freeUpgradeWindowFails) {
    SaveLoadController::SetInt(CustomSaveParameters::LatestFailCountWhereUpgradeWasPurchased, fails);
  }
}

void InGameScreenController::PlaceBoosterButtons() {
  const CragController* hub = CragController::Instance();
  if (!hub) return;
  const bool single = hub->OptionalBoosterID() == CragController::NoBoosterID;
  for (std::size_t i = 0; i < boosterUIObjectList.size(); ++i) {
    engine::GameObject* object = boosterUIObjectList[i].boosterUIObject.get();
    if (!object) continue;
    // With no optional booster, just the selected booster's button shows. Otherwise each one
    // shows, and the entry at index 1 moves to the second position, so the list's order matters.
    object->SetActive(!single || boosterUIObjectList[i].boosterID == hub->SelectedBoosterID());
    if (!single && i == 1) object->transform()->SetLocalPosition(secondBoosterPosition);
  }
}

}  // namespace crag
