// The daily reward screens in the real game: opening by themselves over the garage when a reward is due, the
// claim through the pop-up (once, whatever is tapped), the week on a network clock the test holds, and the daily
// reward notification each claim leaves.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/menuscreens/MenuScreenTemplates.h"
#include "engine/core/World.h"
#include "engine/sdk/LocalNotificationService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/ScreenManager.h"
#include "menus/dailyreward/DailyRewardScreenController.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/notifications/MobileAndroidNotificationManager.h"
#include "services/notifications/MobileNotificationController.h"
#include "tests/menus/dailyreward/FakeDailyRewardClock.h"
#include "tests/menus/run/RunScreensFixture.h"

namespace crag {
namespace {

using testing::Hour;

// Stores a play count of 2, the lowest at which the screen opens by itself, so tests on this
// fixture start with the daily reward screen already up and the first day ready. Derived fixtures
// replace BeforeBoot to start from other stored values.
class DailyRewardScreensTest : public testing::RunScreensFixture {
 protected:
  // A player with enough runs behind them for the daily reward.
  void BeforeBoot() override { SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 2); }
  // The garage's daily reward button.
  void OpenFromGarage() {
    ScreenManager::Instance()->LoadScreen(MenuScreens::Template(MenuScreens::DailyReward), true, false, 0.f);
    Seconds(0.6);
  }
  // Which look each day's tile shows: u(nclaimed), r(eady), c(laimed), by the background on screen.
  [[nodiscard]] std::string TilesShown() {
    // Builds seven letters, one per day, from whichever background child is active. A '?' means
    // the tile is absent or shows no background, and a '!' means more than one is active at once,
    // so a broken tile can't pass for a proper look.
    std::string looks;
    for (int day = 1; day <= 7; ++day) {
      // Tiles are named from 1 while the returned string is indexed from 0: Day1Slot gives the
      // letter at index 0.
      const engine::GameObject* tile = world().Find("Day" + std::to_string(day) + "Slot");
      char look = '?';
      for (const auto& [name, letter] : {std::pair{"UnclaimedBackground", 'u'}, std::pair{"ReadyBackground", 'r'},
                                         std::pair{"ClaimedBackground", 'c'}}) {
        const engine::Transform* child = tile ? tile->transform()->Find(name) : nullptr;
        if (child && child->gameObject()->activeSelf()) look = look == '?' ? letter : '!';
      }
      looks += look;
    }
    return looks;
  }
  [[nodiscard]] static int Coins() { return NorvaneResourceManager::Instance()->GetResource("ResourceCoin"); }
  engine::LocalNotificationService& notifications() { return world().System<engine::LocalNotificationService>(); }
};

// One stored state and whether the screen should open by itself from it. The name becomes part of
// the test's name, so it has to be unique and made of letters, digits or underscores.
struct AutoOpenCase {
  const char* name;
  int plays;
  int currentDay;
  bool dayHasTimer;  // stored on the device's clock (the game is offline), so never over
  bool opens;
};

class DailyRewardAutoOpenTest : public DailyRewardScreensTest, public ::testing::WithParamInterface<AutoOpenCase> {
 protected:
  void BeforeBoot() override {
    const AutoOpenCase& c = GetParam();
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, c.plays);
    SaveLoadController::SetInt("Daily_Reward_Current_Day_Index", c.currentDay);
    // For day index 3 the key is "DailyReward_3Time". A mark as early as 1 would long be over by
    // plain subtraction, so this case fails if an offline device clock is allowed to end the
    // countdown.
    if (c.dayHasTimer) SaveLoadController::SetFloat("DailyReward_" + std::to_string(c.currentDay) + "Time", 1.f);
  }
};

TEST_P(DailyRewardAutoOpenTest, TheScreenOpensOverTheGarageOnlyWhenARewardIsDue) {
  const AutoOpenCase& c = GetParam();
  // Nothing in the test opens the screen: it has to be up already from the boot with the stored
  // values.
  EXPECT_EQ(OnScreen("ClaimDailyRewardButton"), c.opens);
  if (c.opens) {
    EXPECT_EQ(TilesShown()[static_cast<std::size_t>(c.currentDay)], 'r');
    EXPECT_EQ(DailyRewardScreenController::Instance()->CurrentDayIndex(), c.currentDay);
  }
}

// The first two cases sit on either side of the play count limit, 1 and 2. The last two share the
// same plays and day and differ just in the stored timer, so the timer alone decides between them.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyRewardAutoOpenTest,
    ::testing::Values(AutoOpenCase{"BelowTheStartSession", 1, 0, false, false},
                      AutoOpenCase{"FirstDayNeverCounted", 2, 0, false, true},
                      AutoOpenCase{"FourthDayReady", 9, 3, false, true},
                      AutoOpenCase{"CountdownOnTheDeviceClock", 9, 3, true, false}),
    [](const ::testing::TestParamInfo<AutoOpenCase>& param) { return std::string(param.param.name); });

// Starts one run short of the required two, so that the screen is closed at boot and a finished
// run has to bring it up.
class DailyRewardAfterARunTest : public DailyRewardScreensTest {
 protected:
  void BeforeBoot() override { SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1); }
};

TEST_F(DailyRewardAfterARunTest, TheGarageLooksEachTimeItShowsAndAClaimedDayStaysClosed) {
  // The garage shows as a run ends, before the run is counted: the second run's end is the first visit that
  // finds enough runs.
  const bool shownAfter[] = {false, true};
  // The first run ends with 1 still stored when the garage shows, so the screen stays closed, and
  // the count then becomes 2. The second run's end finds that 2 and the screen opens.
  for (const bool shown : shownAfter) {
    EXPECT_FALSE(OnScreen("ClaimDailyRewardButton"));
    StartRun();
    hub->EndGame();
    Seconds(1.5);
    ASSERT_FALSE(hub->IsRunActive());
    EXPECT_EQ(OnScreen("ClaimDailyRewardButton"), shown) << Stored(CustomSaveParameters::PlayCount);
  }
  EXPECT_EQ(TilesShown(), "ruuuuuu");
  ASSERT_TRUE(Tap("ClaimDailyRewardButton"));
  Seconds(0.6);
  ASSERT_TRUE(Tap("TapToClaimButton"));
  Seconds(0.6);
  StartRun();
  hub->EndGame();
  Seconds(1.5);
  EXPECT_FALSE(OnScreen("ClaimDailyRewardButton")) << "tomorrow's reward is not due yet";
}

TEST_F(DailyRewardScreensTest, AClaimGivesTheRewardOnceReportsItAndSchedulesTheNotification) {
  ASSERT_TRUE(OnScreen("ClaimDailyRewardButton"));
  EXPECT_EQ(TilesShown(), "ruuuuuu");
  const int coins = Coins();
  // The button is fetched before the tap so that its click can be raised directly afterwards,
  // without depending on the button still being on screen.
  engine::Button* claim = world().Find("ClaimDailyRewardButton")->GetComponent<engine::Button>();
  ASSERT_TRUE(Tap("ClaimDailyRewardButton"));
  claim->onClick.Invoke();  // a second tap on the screen's button while it goes
  Seconds(0.6);
  EXPECT_FALSE(OnScreen("ClaimDailyRewardButton")) << "the screen makes way for the pop-up";
  ASSERT_TRUE(OnScreen("TapToClaimButton"));
  EXPECT_EQ(world().Find("RewardAmount")->GetComponent<engine::Text>()->text(), "100");

  engine::Button* tapToClaim = world().Find("TapToClaimButton")->GetComponent<engine::Button>();
  ASSERT_TRUE(Tap("TapToClaimButton"));
  tapToClaim->onClick.Invoke();  // a tap during the outro
  Seconds(0.6);
  EXPECT_FALSE(OnScreen("TapToClaimButton"));
  EXPECT_FALSE(OnScreen("ClaimDailyRewardButton")) << "back where the screen was opened from";
  EXPECT_EQ(Coins(), coins + 100);
  // The fallback of -1 is no valid day, so a key that was not written fails the check instead of
  // reading as day 0.
  EXPECT_EQ(SaveLoadController::GetInt("Daily_Reward_Current_Day_Index", -1), 1);
  EXPECT_EQ(SaveLoadController::GetInt("Daily_Reward_Last_Claimed_Day_Index", -1), 0);
  EXPECT_EQ(Reported("dailyRewardClaimed"), 1);
  const AnalyticsLogger::Report* claimed = Latest("dailyRewardClaimed");
  ASSERT_NE(claimed, nullptr);
  // The report counts days from 1 while the stored index counts from 0, so claiming index 0
  // reports 1.
  EXPECT_EQ(claimed->parameters["day_count"], 1);
  EXPECT_EQ(claimed->parameters["resource_earned"], 100);

  // The start-up step asked for permission and scheduled the come-back set; the claim added tomorrow's reminder.
  for (const int id : {10001, 10003, 10007, 1014}) EXPECT_NE(notifications().FindScheduled(id), nullptr) << id;
  const engine::ScheduledNotification* reminder =
      notifications().FindScheduled(MobileAndroidNotificationManager::DailyRewardId);
  ASSERT_NE(reminder, nullptr);
  EXPECT_EQ(reminder->channelId, "daily_reward_channel_id");
  ASSERT_TRUE(notifications().SimulateClick(MobileAndroidNotificationManager::DailyRewardId));
  Frames(1);
  EXPECT_EQ(Reported("dailyRewardNotificationClicked"), 1);

  // From the garage's button before tomorrow: the day counts, and the button only closes the screen.
  OpenFromGarage();
  EXPECT_EQ(TilesShown(), "cuuuuuu");
  EXPECT_EQ(world().Find("ClaimDailyRewardButton")->GetComponentInChildren<engine::Text>()->text(), "CLOSE");
  ASSERT_TRUE(Tap("ClaimDailyRewardButton"));
  Seconds(0.6);
  EXPECT_FALSE(OnScreen("ClaimDailyRewardButton"));
  EXPECT_FALSE(OnScreen("TapToClaimButton"));
  EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(DailyRewardScreensTest, WithoutANotificationControllerTheClaimStillCompletes) {
  // The reminder normally goes through this controller. Removing it checks that the claim pays,
  // reports and closes the pop-up without it, and merely leaves no reminder scheduled. The
  // assertion after the frame makes sure that it is really gone.
  engine::Destroy(MobileNotificationController::Instance()->gameObject());
  Frames(1);
  ASSERT_EQ(MobileNotificationController::Instance(), nullptr);
  const int coins = Coins();
  ASSERT_TRUE(Tap("ClaimDailyRewardButton"));
  Seconds(0.6);
  ASSERT_TRUE(Tap("TapToClaimButton"));
  Seconds(0.6);
  EXPECT_FALSE(OnScreen("TapToClaimButton"));
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(Reported("dailyRewardClaimed"), 1);
  EXPECT_EQ(notifications().FindScheduled(MobileAndroidNotificationManager::DailyRewardId), nullptr);
}

// Claims all seven days through the screen and the pop-up, one exact day apart. Each later day is
// looked at three times: right after the previous claim, one second before it is due and exactly
// when it is due.
TEST_F(DailyRewardScreensTest, AWeekOnTheNetworkClockWrapsRoundToTheFirstDay) {
  auto clock = std::make_shared<testing::FakeClock>();
  // The clock is swapped after boot, once the screen is already open, which is why the first day
  // is claimed without opening the screen from the garage.
  DailyRewardScreenController::Instance()->SetClock(clock);
  Frames(1);
  const char* before[] = {"ruuuuuu", "cruuuuu", "ccruuuu", "cccruuu", "ccccruu", "cccccru", "ccccccr"};
  const int coins = Coins();
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE(day);
    if (day > 0) {
      OpenFromGarage();
      EXPECT_EQ(TilesShown()[static_cast<std::size_t>(day)], 'u') << "the day counts down";
      ASSERT_TRUE(Tap("ClaimDailyRewardButton"));  // closes it
      Seconds(0.6);
      // One second is left on the countdown here. Opening the screen lets 0.6 seconds pass, which
      // is less than that, so the day still counts down when the tile is read even though a shown
      // countdown also runs on frame time.
      clock->now += 24 * Hour - 1;
      OpenFromGarage();  // shown again: recomputed from the clock
      EXPECT_EQ(TilesShown()[static_cast<std::size_t>(day)], 'u') << "a second early";
      ASSERT_TRUE(Tap("ClaimDailyRewardButton"));
      Seconds(0.6);
      clock->now += 1;
      OpenFromGarage();
    }
    // The claimed days stand to the left of the ready one: before[2] is "ccruuuu", two days
    // claimed and the third ready.
    EXPECT_EQ(TilesShown(), before[day]);
    ASSERT_TRUE(Tap("ClaimDailyRewardButton"));
    Seconds(0.6);
    ASSERT_TRUE(Tap("TapToClaimButton"));
    Seconds(0.6);
  }
  EXPECT_EQ(SaveLoadController::GetInt("Daily_Reward_Current_Day_Index", -1), 0);
  EXPECT_EQ(Latest("dailyRewardClaimed")->parameters["day_count"], 7);
  // The five coin days add up to 1850. The other two days pay 5 jump boosters and 10 diamonds,
  // which go to their own counts and must not show up in the coins.
  EXPECT_EQ(Coins(), coins + 100 + 200 + 300 + 500 + 750);
  EXPECT_EQ(NorvaneResourceManager::Instance()->GetResource("ResourceJump"), 5);
  EXPECT_EQ(NorvaneResourceManager::Instance()->GetResource("ResourceDiamond"), 10);
  OpenFromGarage();
  // With the index back at 0 the claimed looks are cleared, and the first day isn't ready either,
  // as its new countdown has just begun.
  EXPECT_EQ(TilesShown(), "uuuuuuu") << "a new week";
}

}  // namespace
}  // namespace crag
