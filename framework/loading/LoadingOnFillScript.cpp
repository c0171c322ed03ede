/*
 * Turns the end of the bar's fill into the flag that the loading controller's IsFinished returns,
 * written directly as a friend.
 */
#include "framework/loading/LoadingOnFillScript.h"

#include "engine/log/Log.h"
#include "framework/loading/CragLoadController.h"

namespace crag {

void LoadingOnFillScript::LoadingAnimationFinished() {
  CragLoadController* controller = CragLoadController::Instance();
  if (!controller) {
    engine::Log::Error("The loading bar finished, but there is no loading controller to tell");
    return;
  }
  controller->isLoadingAnimFinished = true;
}

}  // namespace crag
