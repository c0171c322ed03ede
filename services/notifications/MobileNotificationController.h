#pragma once
// The start-up step that asks for permission to post notifications (start-up does not wait for the answer), and
// the entry points the rest of the game calls. The permission routine runs on this object: destroyed before the
// player answers, it registers and schedules nothing in this run.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/loading/ISequenceOrder.h"

namespace crag {

class MobileNotificationController : public engine::Behaviour, public ISequenceOrder {
 public:
  // The first controller in the loaded scenes, cached; null when there is none.
  [[nodiscard]] static MobileNotificationController* Instance();
  // After a daily reward claim. Without a controller in the scene there is nothing to schedule it with.
  static void ScheduleDailyRewardNotificationIfPresent();

  void Run() override { StartPermissionRequest(); }
  [[nodiscard]] bool IsFinished() override { return true; }

  void StartPermissionRequest();
  void ScheduleDailyRewardNotification();
  // A developer entry point: two notifications on an unregistered test channel, 30 s and 45 s from now.
  void ScheduleTestNotification();

 private:
  static inline engine::Ref<MobileNotificationController> instance;
};

}  // namespace crag
