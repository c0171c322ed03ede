// The seven daily reward slots over a clock the test holds: looks, labels and countdowns through a week and its
// wrap, claims given once, and a clock moved backwards or forwards handing out nothing early.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"
#include "menus/dailyreward/DailyReward.h"
#include "tests/menus/dailyreward/FakeDailyRewardClock.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using testing::Hour;

// Sets up seven slots without any screen, all sharing one fake clock. Day n, counted from 0, pays
// 100 * (n + 1), so the amounts tell the days apart. The screen's own part, moving the current day
// on after a claim, is played by Claim().
class DailyRewardSlotTest : public testing::EngineTest {
 protected:
  DailyRewardSlotTest() {
    resources = world().CreateGameObject("Resources")->AddComponent<NorvaneResourceManager>();
    const char* names[] = {"Coin", "Coin", "Diamond", "Coin", "Jump", "Coin", "Diamond"};
    for (int day = 0; day < 7; ++day) {
      auto reward = std::make_shared<DailyRewardSO>();
      reward->dayIndex = day;
      reward->countdownTime = 24.f;
      reward->rewardAmount = 100 * (day + 1);
      reward->resourceName = names[day];
      engine::GameObject* go = world().CreateGameObject("Day " + std::to_string(day));
      // The slot stays inactive until it has its reward and clock, so that it first becomes
      // active, in Show(), with both in place.
      go->SetActive(false);
      DailyReward* slot = go->AddComponent<DailyReward>();
      slot->id = day;
      slot->SetConfig(reward);
      slot->SetClock(clock);
      slots.push_back(slot);
    }
  }
  // The daily reward screen shown: every slot brought up to date, then a frame for the countdown.
  void Show() {
    // All slots are switched off first because activating one that is already active would change
    // nothing. Going through off and on makes a repeated Show() act like opening the screen again.
    for (DailyReward* slot : slots) slot->gameObject()->SetActive(false);
    for (DailyReward* slot : slots) slot->gameObject()->SetActive(true);
    Frames(1);
  }
  // The screen's part of a claim: the current day moves on and its slot is brought up to date.
  bool Claim(int day) {
    // The subscription is a local for this one claim. A handler left over from an earlier claim of
    // the same day would move the index on twice when the week comes round again.
    engine::Subscription advance = slots[day]->OnRewardClaimed.Subscribe([this] {
      const int next = (SaveLoadController::GetInt(DailyReward::CurrentDayIndexKey, 0) + 1) % 7;
      // The new index is stored before the next slot is refreshed, so that the refresh finds the
      // day that is now current. After the last day (6 + 1) % 7 gives 0. A refused claim doesn't
      // get here and leaves the index alone.
      SaveLoadController::SetInt(DailyReward::CurrentDayIndexKey, next);
      slots[next]->ChangeRewardStatus();
    });
    return slots[day]->ClaimReward();
  }
  [[nodiscard]] std::string Looks() const {
    std::string looks;
    // The look's enum value picks the letter, so 0 is unclaimed, 1 ready and 2 claimed. Reordering
    // the enum or adding a look means changing this string too.
    for (const DailyReward* slot : slots) looks += "urc"[static_cast<int>(slot->Look())];
    return looks;
  }

  // Member initializers run before the constructor's body, so the clock already exists when the
  // constructor hands it to the slots.
  std::shared_ptr<testing::FakeClock> clock = std::make_shared<testing::FakeClock>();
  NorvaneResourceManager* resources = nullptr;
  std::vector<DailyReward*> slots;
};

TEST_F(DailyRewardSlotTest, AFreshStoreHasDayOneReadyAtOnceAndLabelsRelativeToTheLastClaim) {
  Show();
  EXPECT_EQ(Looks(), "ruuuuuu");
  const char* labels[] = {"Today", "Tomorrow", "Day 3", "Day 4", "Day 5", "Day 6", "Day 7"};
  for (int day = 0; day < 7; ++day) EXPECT_EQ(slots[day]->DayLabel(), labels[day]) << day;
  EXPECT_TRUE(slots[0]->IsRewardReady());
  EXPECT_EQ(slots[0]->RewardAmountText(), "100");
  EXPECT_FALSE(clock->HasTimer("DailyReward_0")) << "the ready day keeps no timer";
  EXPECT_TRUE(clock->HasTimer("DailyReward_1")) << "every other day is marked now";
}

TEST_F(DailyRewardSlotTest, AWeekOfClaimsOnTheNetworkClockWrapsRoundToDayOne) {
  struct Step {
    double hoursLater;   // after the previous claim, before the screen is shown
    std::string looks;   // u unclaimed, c claimed, r ready
    int remaining;       // whole seconds left on the current day
    bool claims;
  };
  // The hours are added to the clock step by step: the 1 and the 23 together make the single day
  // before the second claim. The 30 is a late visit, which costs the player nothing, and the next
  // day is due 24 hours after that visit's claim.
  const Step steps[] = {
      {0, "ruuuuuu", 0, true},        {1, "cuuuuuu", 23 * 3600 - 1, false},
      {23, "cruuuuu", 0, true},       {24, "ccruuuu", 0, true},
      {24, "cccruuu", 0, true},       {30, "ccccruu", 0, true},
      {24, "cccccru", 0, true},       {24, "ccccccr", 0, true},
      {0, "uuuuuuu", 24 * 3600 - 1, false},  // wrapped: every slot unclaimed, day one counts from the last showing
      {24, "ruuuuuu", 0, true},
  };
  int coins = 0;
  int claims = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "claim " << claims << ", then " << step.hoursLater << " h");
    clock->now += step.hoursLater * Hour;
    Show();
    EXPECT_EQ(Looks(), step.looks);
    const int current = SaveLoadController::GetInt(DailyReward::CurrentDayIndexKey, 0);
    // Show() runs a frame that may take a little off the countdown, hence the tolerance of one
    // second. One hour after the claim 23 * 3600 seconds are left, less that frame.
    EXPECT_NEAR(slots[current]->RemainingTime(), step.remaining, 1);
    if (!step.claims) continue;
    const int before = resources->GetResource(slots[current]->GetConfig()->ResourceKey());
    ASSERT_TRUE(Claim(current));
    ++claims;
    EXPECT_EQ(resources->GetResource(slots[current]->GetConfig()->ResourceKey()),
              before + slots[current]->GetConfig()->rewardAmount);
    // Coins are paid on day indexes 0, 1, 3 and 5, and on 0 again in the second week: 100 + 200 +
    // 400 + 600 + 100 = 1400.
    if (slots[current]->GetConfig()->resourceName == "Coin") coins += slots[current]->GetConfig()->rewardAmount;
    EXPECT_EQ(SaveLoadController::GetInt(DailyReward::LastClaimedDayIndexKey, -1), current);
    EXPECT_EQ(SaveLoadController::GetInt(DailyReward::CurrentDayIndexKey, -1), (current + 1) % 7);
  }
  EXPECT_EQ(resources->GetResource("ResourceCoin"), coins);
  EXPECT_EQ(resources->GetResource("ResourceJump"), 500) << "a booster reward goes to the booster's count";
}

TEST_F(DailyRewardSlotTest, TheRunningCountdownEndsOnFrameTimeAndTurnsTheDayReady) {
  Show();
  ASSERT_TRUE(Claim(0));
  // Leaves two seconds to run. The clock's reading isn't moved after this, so only frame time can
  // finish the countdown: 1.5 seconds are too few, and 2.5 in total are enough.
  clock->now += 24 * Hour - 2;
  Show();
  EXPECT_FALSE(slots[1]->IsRewardReady());
  Seconds(1.5);
  EXPECT_FALSE(slots[1]->IsRewardReady());
  Seconds(1.0);
  EXPECT_TRUE(slots[1]->IsRewardReady());
  EXPECT_FALSE(clock->HasTimer("DailyReward_1"));
}

TEST_F(DailyRewardSlotTest, ARewardIsGivenOnceHoweverOftenTheClaimIsAskedFor) {
  // The same day on a second daily reward screen.
  engine::GameObject* elsewhere = world().CreateGameObject("Day 0 elsewhere");
  elsewhere->SetActive(false);
  DailyReward* twin = elsewhere->AddComponent<DailyReward>();
  // Sharing the reward asset makes the twin stand for the same day. It isn't refreshed after the
  // first claim and still believes it is ready, so its own state can't be what refuses the second
  // claim: that takes the stored progress.
  twin->SetConfig(slots[0]->GetConfig());
  twin->SetClock(clock);
  elsewhere->SetActive(true);
  Show();
  ASSERT_TRUE(twin->IsRewardReady());
  EXPECT_TRUE(Claim(0));
  EXPECT_TRUE(twin->IsRewardReady()) << "not brought up to date yet";
  EXPECT_FALSE(twin->ClaimReward()) << "the day was claimed on the other screen";
  EXPECT_FALSE(Claim(0)) << "a double tap, or a tap during the pop-up's outro";
  EXPECT_FALSE(slots[0]->ClaimReward()) << "a second screen on the same slot";
  EXPECT_FALSE(Claim(1)) << "tomorrow's reward is not ready";
  EXPECT_EQ(resources->GetResource("ResourceCoin"), 100);
  // Still 1 after four refused claims, so none of them moved the day on.
  EXPECT_EQ(SaveLoadController::GetInt(DailyReward::CurrentDayIndexKey, -1), 1);
}

TEST_F(DailyRewardSlotTest, AMovedClockHandsOutNothingEarly) {
  struct Case {
    const char* what;
    double shiftHours;  // the clock's reading after the claim, against real time
    bool network;       // the reading came from the network
    bool ready;
  };
  // Each case claims day one, shows the slots so that day two starts counting, and then changes
  // the clock. Only the last, a network reading a full day later, may make day two ready.
  const Case cases[] = {
      {"device clock moved a day forward", 25, false, false},
      {"device clock moved a week backwards", -24 * 7, false, false},
      {"network clock a week behind the stored mark", -24 * 7, true, false},
      {"network clock, a day really passed", 24, true, true},
  };
  const double base = clock->now;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The slots outlive a case, so stored progress, timers and clock all go back to the start
    // before Show() reads them. A timer left from the previous case would change when day two is
    // due.
    SaveLoadController::DeleteAll();
    clock->timers.clear();
    clock->network = true;
    clock->now = base;
    Show();
    ASSERT_TRUE(Claim(0));
    Show();  // day two counts from this showing
    clock->now = base + c.shiftHours * Hour;
    clock->network = c.network;
    Show();
    Frames(2);
    EXPECT_EQ(slots[1]->IsRewardReady(), c.ready);
    EXPECT_EQ(Claim(1), c.ready);
    // With the clock a week behind the mark, plain subtraction would give 24 + 168 = 192 hours to
    // wait.
    EXPECT_LE(slots[1]->RemainingTime(), 24 * 3600) << "never longer than one full countdown";
    if (!c.network) {
      clock->network = true;  // the network time arrives: a real day has passed since the claim
      clock->now = base + 24 * Hour;
      // There is no Show() here: a slot that is already on screen has to notice the network time
      // by itself within these frames.
      Frames(2);
      EXPECT_TRUE(slots[1]->IsRewardReady()) << "the network clock settles it";
    }
  }
}

TEST_F(DailyRewardSlotTest, TheReadyDayIsNotRegisteredSoTheNetworkTimeCannotRestartItsCountdown) {
  Show();
  ASSERT_TRUE(slots[0]->IsRewardReady());
  EXPECT_EQ(std::ranges::find(clock->registered, slots[0]), clock->registered.end());
  // Seven slots less the current one. The fake clock keeps a slot once however often it is added,
  // so this counts different slots.
  EXPECT_EQ(clock->registered.size(), 6u);
  ASSERT_TRUE(Claim(0));
  // The claim swaps the two: day one is registered, and day two, now current, is taken off the
  // list even though it is still counting down.
  EXPECT_NE(std::ranges::find(clock->registered, slots[0]), clock->registered.end());
  EXPECT_EQ(std::ranges::find(clock->registered, slots[1]), clock->registered.end());
}

TEST(DailyRewardOverrideTest, RemoteOverridesOutsideTheirBoundsChangeNothing) {
  struct Case {
    int amount;
    int hours;
    bool applied;
  };
  // Both limits are inclusive: 0 and 0 are accepted, as are the largest amount and 744 hours,
  // while one more of either is refused. An override applies as a whole, so {250, -1} leaves the
  // amount at 100 although 250 alone would do.
  const Case cases[] = {{250, 12, true}, {0, 0, true}, {-5, 12, false}, {250, -1, false},
                        {DailyRewardSO::MaxRewardAmount + 1, 12, false}, {250, 24 * 31 + 1, false},
                        {DailyRewardSO::MaxRewardAmount, 24 * 31, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.amount << " for " << c.hours << " h");
    DailyRewardSO reward;
    reward.rewardAmount = 100;
    reward.countdownTime = 24.f;
    EXPECT_EQ(reward.ApplyOverride(c.amount, c.hours), c.applied);
    EXPECT_EQ(reward.rewardAmount, c.applied ? c.amount : 100);
    // CountdownTime() answers in seconds while the field holds hours: 12 hours give 43200.
    EXPECT_EQ(reward.CountdownTime(), (c.applied ? c.hours : 24) * Hour);
  }
}

}  // namespace
}  // namespace crag
