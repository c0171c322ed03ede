#include "content/game/PlaceholderInGameScreen.h"

#include "framework/audio/AudioController.h"
#include "game/flow/CragController.h"

namespace crag {

void PlaceholderInGameScreen::OnEnable() {
  if (AudioController* audio = AudioController::Instance(); audio && music) audio->PlayMusic(music.get(), 1.f);
}

void PlaceholderInGameScreen::OnOutOfFuelClicked() {
  if (CragController* hub = CragController::Instance()) hub->FailGame(FailCause::OutOfFuel);
}

void PlaceholderInGameScreen::OnDriverDownClicked() {
  if (CragController* hub = CragController::Instance()) hub->FailGame(FailCause::DriverDown);
}

}  // namespace crag
