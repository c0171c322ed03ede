/*
 * Asks for notification permission, registers the channels and schedules notifications under fixed
 * ids, so that a new schedule replaces the previous one. RequestAuthorization drives the start-up
 * order: permission, report, channels, come-back set. The daily reward is scheduled separately and
 * depends on the permission stored by that routine. A notification carries an intent string, which
 * OnNotificationReceived looks up to choose the analytics event.
 */
#include "services/notifications/MobileAndroidNotificationManager.h"

#include <array>
#include <memory>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/event/Subscription.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/sdk/LocalNotificationService.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/notifications/MobileNotificationsAndroidData.h"

namespace crag {
namespace {

// Held by the current world, not in static variables, so permission, channels and the handler's
// subscription belong to one run and are set up afresh in the next.
struct RunState final : engine::WorldSystem {
  explicit RunState(engine::World&) {}
  bool permissionGranted = false;
  engine::NotificationChannel dailyRewardChannel;  // empty until registered in this run
  engine::NotificationChannel lastLoginChannel;
  engine::Subscription received;
};

RunState& State() { return engine::World::Current().System<RunState>(); }
engine::LocalNotificationService& Service() { return engine::LocalNotificationService::Current(); }

struct IntentReport {
  std::string_view intentData;
  bool dailyReward;  // else a come-back notification
  std::string_view parameter;
};
// The first strings must match the intent data set by the two scheduling methods exactly; a
// notification with a string not listed here is not reported.
constexpr std::array<IntentReport, 6> IntentReports{{
    {"daily_reward_odd", true, "odd"},
    {"daily_reward_even", true, "even"},
    {"last_login_one", false, "one"},
    {"last_login_three", false, "three"},
    {"last_login_seven", false, "seven"},
    {"last_login_fourteen", false, "fourteen"},
}};

}  // namespace

// Registration and sending both take the id from this definition, so the two cannot drift apart.
engine::NotificationChannel MobileAndroidNotificationManager::DailyRewardChannelDefinition() {
  return {"daily_reward_channel_id", "Daily Reward Channel", "Channel for daily reward notifications",
          engine::NotificationImportance::Default};
}

engine::NotificationChannel MobileAndroidNotificationManager::LastLoginChannelDefinition() {
  return {"last_login_channel_id", "Last Login Channel", "Channel for last login notifications",
          engine::NotificationImportance::Default};
}

// False until RequestAuthorization has seen an Allowed answer in this run, even if permission was
// given in an earlier one.
bool MobileAndroidNotificationManager::IsPermissionGranted() { return State().permissionGranted; }

engine::Routine MobileAndroidNotificationManager::RequestAuthorization() {
  const std::shared_ptr<const engine::NotificationPermissionRequest> request = Service().RequestPermission();
  while (request->Status() == engine::NotificationPermissionStatus::RequestPending) co_await engine::NextFrame{};
  const engine::NotificationPermissionStatus status = request->Status();
  engine::Log::Info("USER RESPONDED TO NOTIFICATION PERMISSION REQUEST");
  engine::Log::Info("AND THE RESULT IS : {}", engine::StatusName(status));
  // This has to come before the report and the scheduling below, which both read the stored value.
  if (status == engine::NotificationPermissionStatus::Allowed) State().permissionGranted = true;
  if (!SaveLoadController::GetBool(PermissionCheckedKey, false)) {
    // Without the logger the result is not marked as reported, so a later start reports it.
    if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) {
      analytics->NotificationPermissionResult(State().permissionGranted);
      SaveLoadController::SetBool(PermissionCheckedKey, true);
      engine::Log::Info("Notification Permission is Resulted and Saved Value is {}",
                        SaveLoadController::GetBool(PermissionCheckedKey, false) ? "True" : "False");
    }
  }
  // Channels are registered whatever the answer was. They come before the scheduling, because
  // Android needs a notification's channel to exist when it is posted.
  RegisterChannels();
  ScheduleLastLoginNotifications();
}

// Registers both channels at least once per run. The stored channels start empty, so the first
// call goes through even if the service still lists them from before; a later call returns early
// while both are still listed.
void MobileAndroidNotificationManager::RegisterChannels() {
  RunState& state = State();
  engine::LocalNotificationService& service = Service();
  const auto& registered = service.GetNotificationChannels();
  const auto holds = [&](const engine::NotificationChannel& channel) {
    // The empty id marks a channel not yet registered in this run. The search compares whole
    // channels, not ids alone.
    return !channel.id.empty() && std::ranges::find(registered, channel) != registered.end();
  };
  if (holds(state.dailyRewardChannel) && holds(state.lastLoginChannel)) return;
  state.dailyRewardChannel = DailyRewardChannelDefinition();
  state.lastLoginChannel = LastLoginChannelDefinition();
  service.RegisterNotificationChannel(state.dailyRewardChannel);
  engine::Log::Info("DAILY REWARD CHANNEL REGISTERED");
  service.RegisterNotificationChannel(state.lastLoginChannel);
  engine::Log::Info("LAST LOGIN CHANNEL REGISTERED");
  // One handler per run, however often the channels are registered.
  state.received = service.OnNotificationReceived.Subscribe(
      [](const std::string& intentData) { OnNotificationReceived(intentData); });
}

// Replaces the four come-back notifications, so a player who has just started the game does not
// get those planned at the previous start.
void MobileAndroidNotificationManager::ScheduleLastLoginNotifications() {
  if (!IsPermissionGranted()) {
    engine::Log::Info("USER DENIED THE PERMISSION FOR NOTIFICATIONS");
    engine::Log::Info("COULDN'T SCHEDULE LAST LOGIN NOTIFICATIONS");
    return;
  }
  engine::LocalNotificationService& service = Service();
  for (const int id : {LastLoginDay1Id, LastLoginDay3Id, LastLoginDay7Id, LastLoginDay14Id}) {
    service.CancelNotification(id);
  }
  const MobileNotificationsAndroidData& data = MobileNotificationsAndroidData::Current();
  // Binding the reference to a member of the temporary keeps the whole definition alive to the end
  // of the method, so the lambda can use it.
  const std::string& channel = LastLoginChannelDefinition().id;
  // The notification is taken by value, since the intent data is written into it and the shared
  // data must stay unchanged.
  const auto send = [&](engine::LocalNotification notification, int id, std::string_view intentData) {
    notification.intentData = std::string(intentData);
    service.SendNotificationWithExplicitID(notification, channel, id);
  };
  send(data.LastLoginDay1Notification, LastLoginDay1Id, "last_login_one");
  send(data.LastLoginDay3Notification, LastLoginDay3Id, "last_login_three");
  send(data.LastLoginDay7Notification, LastLoginDay7Id, "last_login_seven");
  send(data.LastLoginDay14Notification, LastLoginDay14Id, "last_login_fourteen");
}

// Worked cases: a claim on the 5th at 07:59 has hour 7 and gives the 6th at 12:00; at 20:00 it
// gives the 6th at 12:00 too; at 14:30 it gives the 6th at 14:30.
engine::LocalDateTime MobileAndroidNotificationManager::DailyRewardFireTime(engine::LocalDateTime claimedAt) {
  using namespace std::chrono;
  const local_days today = floor<days>(claimedAt);
  // The cast drops the minutes, so 19:59 counts as 19 and still takes the 24-hour path.
  const auto hour = duration_cast<hours>(claimedAt - today).count();
  if (hour < 8 || hour >= 20) return today + days{1} + hours{12};
  return claimedAt + hours{24};
}

// Does nothing without permission, so a call made before RequestAuthorization has its answer
// schedules nothing and is not made up for later.
void MobileAndroidNotificationManager::ScheduleDailyRewardNotification() {
  if (!IsPermissionGranted()) return;
  engine::LocalNotificationService& service = Service();
  const engine::LocalDateTime now = service.LocalNow();
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(now)};
  // The day of scheduling decides, not the day of firing: a claim on the 5th is odd although its
  // notification comes on the 6th. The 31st and the following 1st are both odd, so the same text
  // can come twice running.
  const bool oddDay = static_cast<unsigned>(date.day()) % 2 == 1;
  const MobileNotificationsAndroidData& data = MobileNotificationsAndroidData::Current();
  engine::LocalNotification notification = oddDay ? data.DailyRewardNotification : data.ComeBackNotification;
  notification.intentData = oddDay ? "daily_reward_odd" : "daily_reward_even";
  notification.fireTime = DailyRewardFireTime(now);
  // The fixed id is cleared first, so at most one daily-reward notification is pending.
  service.CancelNotification(DailyRewardId);
  service.SendNotificationWithExplicitID(notification, DailyRewardChannelDefinition().id, DailyRewardId);
}

// Turns an intent string into an analytics event: "last_login_three" is reported as a come-back
// click with the parameter "three". Empty and unlisted strings are ignored, and without a logger
// just the log line is written.
void MobileAndroidNotificationManager::OnNotificationReceived(const std::string& intentData) {
  if (intentData.empty()) return;
  const auto report = std::ranges::find(IntentReports, std::string_view(intentData), &IntentReport::intentData);
  if (report == IntentReports.end()) return;
  AnalyticsLogger* analytics = AnalyticsLogger::Instance();
  if (report->dailyReward) {
    engine::Log::Info("User clicked on the daily reward notification!");
    if (analytics) analytics->DailyRewardNotificationClicked(report->parameter);
  } else {
    engine::Log::Info("User clicked on the last login notification!");
    if (analytics) analytics->LastLoginNotificationClicked(report->parameter);
  }
}

// Both fire times are counted from one reading of the clock, so the two notifications come exactly
// 15 seconds apart.
void MobileAndroidNotificationManager::ScheduleTestNotification() {
  engine::LocalNotificationService& service = Service();
  const engine::LocalDateTime now = service.LocalNow();
  engine::LocalNotification first;
  first.title = "Test Notification";
  first.text = "This is a test notification with title and text";
  first.fireTime = now + std::chrono::seconds{30};
  service.SendNotification(first, TestChannelId);
  engine::LocalNotification second;
  second.text = "This is a test notification without title and text";
  second.fireTime = now + std::chrono::seconds{45};
  service.SendNotification(second, TestChannelId);
}

}  // namespace crag
