#pragma once
// The analytics logger, the notification service on a held local clock, and the start-up notification step.

#include <string>

#include "engine/sdk/LocalNotificationService.h"
#include "services/notifications/MobileNotificationController.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace crag::testing {

inline engine::LocalDateTime LocalAt(int y, unsigned mo, unsigned d, int h, int mi = 0) {
  using namespace std::chrono;
  return local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi};
}

class NotificationFixture : public AnalyticsFixture {
 protected:
  NotificationFixture() { SetOnline(false, false); }

  engine::LocalNotificationService& service() { return world().System<engine::LocalNotificationService>(); }

  // The step, run as the loading controller runs it, with the player's answer given; frames until it settles.
  MobileNotificationController* StartUp(engine::NotificationPermissionStatus answer, engine::LocalDateTime now) {
    service().testControls().localNow = now;
    service().testControls().permissionAnswer = answer;
    auto* controller = world().CreateGameObject("Notifications")->AddComponent<MobileNotificationController>();
    controller->Run();
    EXPECT_TRUE(controller->IsFinished());
    Frames(3);
    return controller;
  }

  [[nodiscard]] int ReportsNamed(std::string_view name) const {
    int count = 0;
    for (const auto& report : logger->RecentReports()) count += report.name == name ? 1 : 0;
    return count;
  }
};

}  // namespace crag::testing
