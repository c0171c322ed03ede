#include "content/game/PlaceholderInGameScreen.h"

#include "game/flow/CragController.h"

namespace crag {

void PlaceholderInGameScreen::OnOutOfFuelClicked() {
  if (CragController* hub = CragController::Instance()) hub->FailGame(FailCause::OutOfFuel);
}

void PlaceholderInGameScreen::OnDriverDownClicked() {
  if (CragController* hub = CragController::Instance()) hub->FailGame(FailCause::DriverDown);
}

}  // namespace crag
