#pragma once
// The game's fixed notification templates. The come-back set fires at noon when the templates are built in the
// morning and at 20:00 when they are built in the afternoon or evening, one, three, seven and fourteen days on.

#include <string_view>

#include "engine/sdk/LocalNotificationTypes.h"

namespace crag {

struct MobileNotificationsAndroidData {
  static constexpr std::string_view SmallIcon = "icon_small";
  static constexpr std::string_view LargeIcon = "icon_large";
  static constexpr std::string_view ComeBackText = "Come back, your driver needs you!";
  static constexpr std::string_view DailyRewardText = "Come and get your daily reward!";

  engine::LocalNotification ComeBackNotification;
  engine::LocalNotification DailyRewardNotification;
  engine::LocalNotification LastLoginDay1Notification;
  engine::LocalNotification LastLoginDay3Notification;
  engine::LocalNotification LastLoginDay7Notification;
  engine::LocalNotification LastLoginDay14Notification;

  [[nodiscard]] static MobileNotificationsAndroidData Build(engine::LocalDateTime builtAt);
  // The templates of this run, built at their first use from the notification service's local clock.
  [[nodiscard]] static const MobileNotificationsAndroidData& Current();

  // 12:00 (built before noon) or 20:00 (noon or later), `days` calendar days after builtAt.
  [[nodiscard]] static engine::LocalDateTime LastLoginFireTime(engine::LocalDateTime builtAt, int days);
};

}  // namespace crag
