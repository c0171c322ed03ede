/*
 * Gives the scene an object through which the static notification manager is reached. Instance
 * finds the controller, and the scheduling calls pass straight to the manager, which holds the
 * state and the permission test.
 */
#include "services/notifications/MobileNotificationController.h"

#include "engine/core/FindCached.h"
#include "engine/log/Log.h"
#include "services/notifications/MobileAndroidNotificationManager.h"

namespace crag {

MobileNotificationController* MobileNotificationController::Instance() { return engine::FindCached(instance); }

// For callers that cannot be sure a controller exists: without one they get a warning, not a null
// pointer.
void MobileNotificationController::ScheduleDailyRewardNotificationIfPresent() {
  if (MobileNotificationController* controller = Instance()) {
    controller->ScheduleDailyRewardNotification();
  } else {
    engine::Log::Warning("No notification controller in the scene: the daily reward notification is not scheduled");
  }
}

void MobileNotificationController::StartPermissionRequest() {
  // The manager has no object of its own to run a routine on, so this component runs it.
  StartRoutine(MobileAndroidNotificationManager::RequestAuthorization());
}

void MobileNotificationController::ScheduleDailyRewardNotification() {
  MobileAndroidNotificationManager::ScheduleDailyRewardNotification();
}

void MobileNotificationController::ScheduleTestNotification() {
  MobileAndroidNotificationManager::ScheduleTestNotification();
}

}  // namespace crag
