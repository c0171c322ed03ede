// A tapped notification reported to the running app: its intent data becomes one analytics event, anything else
// none.

#include <gtest/gtest.h>

#include "services/notifications/MobileAndroidNotificationManager.h"
#include "tests/services/notifications/NotificationFixture.h"

namespace crag {
namespace {

using testing::LocalAt;

class NotificationClickTest : public testing::NotificationFixture {};

TEST_F(NotificationClickTest, IntentDataBecomesItsEvent) {
  struct Case {
    std::string intent;
    std::string event;      // empty: nothing is sent
    std::string parameter;
    std::string value;
  };
  const Case cases[] = {
      {"daily_reward_odd", "dailyRewardNotificationClicked", "daily_reward_notification_type", "odd"},
      {"daily_reward_even", "dailyRewardNotificationClicked", "daily_reward_notification_type", "even"},
      {"last_login_one", "lastLoginNotificationClicked", "last_login_notification_day", "one"},
      {"last_login_three", "lastLoginNotificationClicked", "last_login_notification_day", "three"},
      {"last_login_seven", "lastLoginNotificationClicked", "last_login_notification_day", "seven"},
      {"last_login_fourteen", "lastLoginNotificationClicked", "last_login_notification_day", "fourteen"},
      {"last_login_fifteen", "", "", ""},
      {"", "", "", ""},
  };
  // The permission is granted once and the whole table runs on that one start, so the logger
  // already holds the start-up reports before the first tap.
  StartUp(engine::NotificationPermissionStatus::Allowed, LocalAt(2026, 3, 1, 9));
  int id = 500;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intent);
    // Reports pile up across the cases, so each case compares against its own starting count
    // instead of a fixed number.
    const std::size_t before = logger->RecentReports().size();
    engine::LocalNotification tapped;
    tapped.text = "tap me";
    tapped.intentData = c.intent;
    // Ids run from 501 upwards, one per case, so a click reaches the notification just sent. The
    // daily-reward cases go out on the last-login channel too, which shows that the event is
    // chosen by the intent data and not by the channel.
    service().SendNotificationWithExplicitID(tapped, "last_login_channel_id", ++id);
    ASSERT_TRUE(service().SimulateClick(id));
    Frames(1);
    if (c.event.empty()) {
      EXPECT_EQ(logger->RecentReports().size(), before);
      // With nothing sent, back() would still return the report of an earlier case, so the checks
      // below must be skipped.
      continue;
    }
    ASSERT_EQ(logger->RecentReports().size(), before + 1);
    EXPECT_EQ(logger->RecentReports().back().name, c.event);
    EXPECT_EQ(logger->RecentReports().back().parameters[c.parameter], c.value);
  }
}

TEST_F(NotificationClickTest, TheHandlerIsHookedOncePerRunHoweverOftenTheChannelsAreRegistered) {
  StartUp(engine::NotificationPermissionStatus::Allowed, LocalAt(2026, 3, 1, 9));
  // Start-up has already registered the channels, so these two calls make three registrations. A
  // handler added on each of them would turn the single click below into three events and three
  // log entries.
  MobileAndroidNotificationManager::RegisterChannels();
  MobileAndroidNotificationManager::RegisterChannels();
  // This notification comes from the come-back set that start-up scheduled, so nothing has to be
  // sent by hand first.
  ASSERT_TRUE(service().SimulateClick(MobileAndroidNotificationManager::LastLoginDay14Id));
  Frames(1);
  EXPECT_EQ(ReportsNamed("lastLoginNotificationClicked"), 1);
  EXPECT_EQ(log().Count(engine::LogLevel::Info, "User clicked on the last login notification!"), 1);
}

}  // namespace
}  // namespace crag
