// The start-up permission step and the schedules it leads to: channels, the come-back set counted from the latest
// start, the daily-reward notification replaced on each claim, and nothing without permission.

#include <gtest/gtest.h>

#include "framework/saveload/SaveLoadController.h"
#include "services/notifications/MobileAndroidNotificationManager.h"
#include "services/notifications/MobileNotificationsAndroidData.h"
#include "tests/services/notifications/NotificationFixture.h"

namespace crag {
namespace {

using engine::NotificationPermissionStatus;
using testing::LocalAt;
using Manager = MobileAndroidNotificationManager;

class NotificationScheduleTest : public testing::NotificationFixture {};

TEST_F(NotificationScheduleTest, ThePermissionAnswerDecidesTheComeBackSetAndIsReportedOncePerInstallation) {
  struct Case {
    NotificationPermissionStatus answer;
    // Written to the saved settings before the start, as if an earlier start had already sent the
    // permission event.
    bool alreadyReported;
    bool granted;
    // Four stands for the notifications after 1, 3, 7 and 14 days; without permission none of them
    // is scheduled.
    std::size_t comeBackScheduled;
    int reports;
  };
  const Case cases[] = {{NotificationPermissionStatus::Allowed, false, true, 4, 1},
                        {NotificationPermissionStatus::Denied, false, false, 0, 1},
                        {NotificationPermissionStatus::NotificationsBlocked, false, false, 0, 1},
                        {NotificationPermissionStatus::Allowed, true, true, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << engine::StatusName(c.answer) << ", reported before " << c.alreadyReported);
    // Saved settings and the notification service's own file are separate stores. Both are cleared
    // before the restart, so the case begins like a new installation, without the flag or the
    // schedules of the case before it.
    SaveLoadController::DeleteAll();
    std::filesystem::remove(dataDir() / std::string(engine::LocalNotificationService::kFileName));
    Restart();
    // The fixture's constructor does this once per test, so it is repeated here after the restart.
    SetOnline(false, false);
    // The log counts below expect exactly one entry or none, which holds only if the entries of
    // earlier cases are gone.
    log().Clear();
    SaveLoadController::SetBool(Manager::PermissionCheckedKey, c.alreadyReported);
    StartUp(c.answer, LocalAt(2026, 3, 1, 9));

    EXPECT_EQ(Manager::IsPermissionGranted(), c.granted);
    EXPECT_EQ(service().Scheduled().size(), c.comeBackScheduled);
    EXPECT_EQ(service().GetNotificationChannels(),
              (std::vector{Manager::DailyRewardChannelDefinition(), Manager::LastLoginChannelDefinition()}))
        << "the channels are registered with or without permission";
    EXPECT_EQ(ReportsNamed("notificationPermissionResult"), c.reports);
    // In the last case no permission event is sent, so the newest report would not be the one to
    // look at.
    if (c.reports == 1) {
      EXPECT_EQ(logger->RecentReports().back().parameters["notification_permission_granted"],
                c.granted ? "True" : "False");
    }
    // The flag is set after a refusal as well: a player who says no is reported once, just like
    // one who says yes.
    EXPECT_TRUE(SaveLoadController::GetBool(Manager::PermissionCheckedKey, false));
    EXPECT_EQ(log().Count(engine::LogLevel::Info, std::string("AND THE RESULT IS : ") +
                                                     std::string(engine::StatusName(c.answer))),
              1);
    EXPECT_EQ(log().Count(engine::LogLevel::Info, "COULDN'T SCHEDULE LAST LOGIN NOTIFICATIONS"), c.granted ? 0 : 1);
  }
}

TEST_F(NotificationScheduleTest, TheComeBackSetFiresAtNoonOrEightPmAndCountsFromTheLatestStart) {
  struct Case {
    engine::LocalDateTime start;
    int hour;
  };
  // Noon itself belongs to the later slot: a start at 11:59 leads to 12:00 and one at 12:00 to
  // 20:00. Midnight counts as morning, and the last case carries the dates over into the next
  // year.
  const Case cases[] = {{LocalAt(2026, 3, 1, 11, 59), 12}, {LocalAt(2026, 3, 1, 12, 0), 20},
                        {LocalAt(2026, 3, 1, 0, 0), 12}, {LocalAt(2026, 12, 31, 23, 59), 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::FormatLocalDateTime(c.start));
    // The saved data is kept this time. The set of the previous start may come back with the
    // service, and the count of four shows that it is replaced and not added to.
    Restart();
    SetOnline(false, false);
    StartUp(NotificationPermissionStatus::Allowed, c.start);
    ASSERT_EQ(service().Scheduled().size(), 4u) << "a new start replaces the set of the last one";
    // Days are counted from local midnight of the start day, not from the time of the start. A
    // start on 31 December at 23:59 gets its first notification on 1 January at 20:00, about
    // twenty hours later and not a full day.
    const auto day = std::chrono::floor<std::chrono::days>(c.start);
    const std::pair<int, int> expected[] = {{Manager::LastLoginDay1Id, 1}, {Manager::LastLoginDay3Id, 3},
                                            {Manager::LastLoginDay7Id, 7}, {Manager::LastLoginDay14Id, 14}};
    const char* intents[] = {"last_login_one", "last_login_three", "last_login_seven", "last_login_fourteen"};
    for (std::size_t i = 0; i < 4; ++i) {
      // Looked up by fixed id, so the check does not depend on the order in which the service
      // keeps its entries.
      const engine::ScheduledNotification* entry = service().FindScheduled(expected[i].first);
      ASSERT_NE(entry, nullptr) << expected[i].first;
      EXPECT_EQ(entry->channelId, "last_login_channel_id");
      EXPECT_EQ(entry->notification.text, "Come back, your driver needs you!");
      EXPECT_EQ(entry->notification.intentData, intents[i]);
      EXPECT_EQ(entry->notification.smallIcon, "icon_small");
      EXPECT_EQ(entry->notification.largeIcon, "icon_large");
      EXPECT_EQ(entry->notification.fireTime,
                day + std::chrono::days{expected[i].second} + std::chrono::hours{c.hour});
    }
  }
}

TEST_F(NotificationScheduleTest, EachClaimReplacesTheOneDailyRewardNotification) {
  struct Case {
    engine::LocalDateTime claimedAt;
    // Always on the day after the claim. Claims from 08:00 to 19:59 keep their time of day, and
    // those at 20:00 or later or before 08:00 move to noon, so that 07:59 gives 12:00 while 08:00
    // gives 08:00.
    engine::LocalDateTime fires;
    std::string text;
    // Odd or even follows the day of the claim, not the day it fires: the claim on 3 March fires
    // on the 4th and is still odd. The text changes along with it.
    std::string intent;
  };
  const Case cases[] = {
      {LocalAt(2026, 3, 3, 19, 59), LocalAt(2026, 3, 4, 19, 59), "Come and get your daily reward!", "daily_reward_odd"},
      {LocalAt(2026, 3, 4, 20, 0), LocalAt(2026, 3, 5, 12, 0), "Come back, your driver needs you!",
       "daily_reward_even"},
      {LocalAt(2026, 3, 5, 7, 59), LocalAt(2026, 3, 6, 12, 0), "Come and get your daily reward!", "daily_reward_odd"},
      {LocalAt(2026, 3, 31, 23, 0), LocalAt(2026, 4, 1, 12, 0), "Come and get your daily reward!", "daily_reward_odd"},
      {LocalAt(2026, 3, 6, 8, 0), LocalAt(2026, 3, 7, 8, 0), "Come back, your driver needs you!", "daily_reward_even"},
  };
  // One start serves all claims, and its four come-back notifications stay scheduled throughout.
  StartUp(NotificationPermissionStatus::Allowed, LocalAt(2026, 3, 1, 9));
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::FormatLocalDateTime(c.claimedAt));
    // Only the clock moves between claims. It even steps back from 31 to 6 March for the last
    // case, so each result must come from the current time alone.
    service().testControls().localNow = c.claimedAt;
    MobileNotificationController::ScheduleDailyRewardNotificationIfPresent();
    // The second call repeats the same claim. It has to replace the entry of the first, or the
    // count would be six instead of five.
    MobileNotificationController::ScheduleDailyRewardNotificationIfPresent();
    ASSERT_EQ(service().Scheduled().size(), 5u) << "the come-back set and one daily-reward notification";
    const engine::ScheduledNotification* entry = service().FindScheduled(Manager::DailyRewardId);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->channelId, "daily_reward_channel_id");
    EXPECT_EQ(entry->notification.fireTime, c.fires);
    EXPECT_EQ(entry->notification.text, c.text);
    EXPECT_EQ(entry->notification.intentData, c.intent);
  }
}

TEST_F(NotificationScheduleTest, WithoutPermissionAClaimSchedulesNothing) {
  // A controller does exist here, so it is the refused permission that stops the schedule, unlike
  // in the test below.
  StartUp(NotificationPermissionStatus::Denied, LocalAt(2026, 3, 3, 10));
  MobileNotificationController::ScheduleDailyRewardNotificationIfPresent();
  EXPECT_TRUE(service().Scheduled().empty());
}

TEST_F(NotificationScheduleTest, AClaimWithoutAControllerInTheSceneIsSafe) {
  // StartUp is left out on purpose, since it would create the controller. The static call then has
  // none to use, logs one warning and returns.
  service().testControls().localNow = LocalAt(2026, 3, 3, 10);
  MobileNotificationController::ScheduleDailyRewardNotificationIfPresent();
  EXPECT_TRUE(service().Scheduled().empty());
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "No notification controller"), 1);
}

TEST_F(NotificationScheduleTest, AControllerGoneBeforeTheAnswerRegistersAndSchedulesNothing) {
  // Must be set before the start, so that the permission request stays open. StartUp still expects
  // the step to be finished, which means that loading does not wait for the player's answer.
  service().sdkTestControls().neverComplete = true;
  MobileNotificationController* controller = StartUp(NotificationPermissionStatus::Allowed, LocalAt(2026, 3, 1, 9));
  engine::Destroy(controller->gameObject());
  Frames(2);
  // Completion is allowed again only once the controller is gone, and the frames after it give a
  // late answer the chance to arrive. Acting on it would leave channels or schedules behind.
  service().sdkTestControls().neverComplete = false;
  Frames(2);
  EXPECT_TRUE(service().GetNotificationChannels().empty());
  EXPECT_TRUE(service().Scheduled().empty());
}

TEST_F(NotificationScheduleTest, TheTestEntryPointSendsTwoOnTheTestChannel) {
  MobileNotificationController* controller = StartUp(NotificationPermissionStatus::Allowed, LocalAt(2026, 3, 1, 9));
  const std::size_t before = service().Scheduled().size();
  controller->ScheduleTestNotification();
  ASSERT_EQ(service().Scheduled().size(), before + 2);
  // The new entries are read by position, right behind those that start-up left. This relies on
  // Scheduled() returning them in the order they were added.
  const engine::ScheduledNotification& first = service().Scheduled()[before];
  const engine::ScheduledNotification& second = service().Scheduled()[before + 1];
  EXPECT_EQ(first.channelId, "test_channel_id");
  EXPECT_EQ(first.notification.title, "Test Notification");
  // The clock is held at 09:00, so the delays can be compared exactly: 09:00:30 here and 09:00:45
  // for the second.
  EXPECT_EQ(first.notification.fireTime, LocalAt(2026, 3, 1, 9) + std::chrono::seconds{30});
  EXPECT_TRUE(second.notification.title.empty());
  EXPECT_EQ(second.notification.fireTime, LocalAt(2026, 3, 1, 9) + std::chrono::seconds{45});
  // Equal ids would make the second notification replace the first.
  EXPECT_NE(first.id, second.id);
}

}  // namespace
}  // namespace crag
