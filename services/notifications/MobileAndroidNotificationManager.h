#pragma once
// The notification logic: permission, the two channels, the come-back set (1, 3, 7 and 14 days after the latest
// start), the daily-reward notification and the report of a tapped notification to analytics. Its state lives for
// the app run (the world): nothing is remembered between runs but what the notification service keeps.

#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/sdk/LocalNotificationTypes.h"

namespace crag {

class MobileAndroidNotificationManager {
 public:
  static constexpr std::string_view PermissionCheckedKey = "notification_permission_checked";
  static constexpr int LastLoginDay1Id = 10001;
  static constexpr int LastLoginDay3Id = 10003;
  static constexpr int LastLoginDay7Id = 10007;
  static constexpr int LastLoginDay14Id = 1014;  // not 10014: ids already on players' phones
  static constexpr int DailyRewardId = 20001;
  static constexpr std::string_view TestChannelId = "test_channel_id";

  [[nodiscard]] static engine::NotificationChannel DailyRewardChannelDefinition();
  [[nodiscard]] static engine::NotificationChannel LastLoginChannelDefinition();

  // Asks for permission, waits for the answer frame by frame, reports it once per installation, then registers
  // the channels and schedules the come-back set.
  [[nodiscard]] static engine::Routine RequestAuthorization();
  [[nodiscard]] static bool IsPermissionGranted();

  static void RegisterChannels();
  static void ScheduleLastLoginNotifications();
  static void ScheduleDailyRewardNotification();
  static void OnNotificationReceived(const std::string& intentData);
  static void ScheduleTestNotification();

  // 12:00 the next day when claimed before 08:00 or from 20:00 on; otherwise 24 hours on.
  [[nodiscard]] static engine::LocalDateTime DailyRewardFireTime(engine::LocalDateTime claimedAt);
};

}  // namespace crag
