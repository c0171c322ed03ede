/*
 * Lets a zone fire once, hands it to the controller as the active zone, and runs its delayed steps
 * as routines on the zone.
 */
#include "game/tutorial/TutorialTriggerBase.h"

#include "engine/routine/Waits.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/tutorial/TutorialController.h"

namespace crag {

TutorialController* TutorialTriggerBase::Controller() const { return controller.get(); }

// The action is taken by value so that the coroutine holds its own copy across the wait; a
// reference to the caller's argument could dangle by then.
engine::Routine TutorialTriggerBase::Delayed(std::function<void()> action, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  action();
}

engine::Routine TutorialTriggerBase::DelayedRealtime(std::function<void()> action, float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  action();
}

void TutorialTriggerBase::InvokeAfterDelay(std::function<void()> action, float seconds) {
  StartRoutine(Delayed(std::move(action), seconds));
}

void TutorialTriggerBase::InvokeAfterRealtimeDelay(std::function<void()> action, float seconds) {
  StartRoutine(DelayedRealtime(std::move(action), seconds));
}

void TutorialTriggerBase::OnTriggerEnter(engine::Collider* /*other*/) {
  if (hasFired) return;
  // Set before the checks, so a zone entered while the tutorial is idle is used up as well.
  hasFired = true;
  if (SaveLoadController::GetBool(CustomSaveParameters::TutorialFinished, false)) return;
  TutorialController* found = TutorialController::Instance();
  // An idle, finished or abandoned tutorial has nothing left to teach.
  if (!found || !found->IsRunning()) return;
  // Has to come before ActivateTrigger, since the lessons' Activate returns at once when
  // Controller() is null.
  controller = found;
  found->ActivateTrigger(this);
  // At the default scale of 0.1, the default 4 game seconds last 40 real seconds.
  InvokeAfterDelay([this] { Deactivate(); }, maximumTriggerDuration);
}

}  // namespace crag
