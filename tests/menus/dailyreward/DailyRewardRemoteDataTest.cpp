// The remote overrides of the seven days: each slot takes its own copy of the asset its record names, and a record
// out of bounds (or none at all) leaves the slot's reward as the scene set it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "menus/dailyreward/DailyRewardRemoteConfigData.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using Records = std::optional<std::vector<DailyRewardRemoteConfigData>>;

// Builds three scene rewards worth 10, 20 and 30, each with a 24 hour countdown, the last in
// diamonds and the others in coins. The amounts differ from slot to slot, so a wrong value also
// hints at which asset a slot ended up with.
class DailyRewardRemoteDataTest : public testing::EngineTest {
 protected:
  DailyRewardRemoteDataTest() {
    for (int day = 0; day < 3; ++day) {
      auto reward = std::make_shared<DailyRewardSO>();
      reward->dayIndex = day;
      reward->rewardAmount = 10 * (day + 1);
      reward->countdownTime = 24.f;
      reward->resourceName = day == 2 ? "Diamond" : "Coin";
      defaults.push_back(reward);
    }
  }
  std::vector<std::shared_ptr<DailyRewardSO>> defaults;
};

TEST_F(DailyRewardRemoteDataTest, EachSlotTakesItsOwnRecordWithinBounds) {
  // Two to the 40th has its low 32 bits all zero, and zero is an amount an override may carry, so
  // narrowing it to int before the bounds check would turn this record into a valid one for 0.
  constexpr std::int64_t tooMuch = std::int64_t{1} << 40;
  struct Case {
    const char* what;
    Records records;
    std::vector<int> amounts;  // per slot afterwards
    std::vector<float> hours;
    std::vector<const char*> resources;
  };
  // A record reads as asset number counted from 1, amount, hours. In the remapped case {3, 5, 12}
  // names the third asset for the first slot, which therefore holds 5 diamonds with a 12 hour
  // countdown. The hours limit is 744, so 24 * 31 + 1 is one past it.
  const std::vector<Case> cases = {
      {"none (not active, or malformed)", std::nullopt, {10, 20, 30}, {24, 24, 24}, {"Coin", "Coin", "Diamond"}},
      {"all valid, remapped", Records{{{3, 5, 12}, {1, 150, 48}, {2, 250, 6}}}, {5, 150, 250}, {12, 48, 6},
       {"Diamond", "Coin", "Coin"}},
      {"too few records", Records{{{1, 99, 1}}}, {99, 20, 30}, {1, 24, 24}, {"Coin", "Coin", "Diamond"}},
      {"asset numbers outside 1..3", Records{{{0, 99, 1}, {4, 99, 1}, {-1, 99, 1}}}, {10, 20, 30}, {24, 24, 24},
       {"Coin", "Coin", "Diamond"}},
      {"amounts and hours out of bounds", Records{{{1, -5, 1}, {1, tooMuch, 1}, {1, 99, 24 * 31 + 1}}},
       {10, 20, 30}, {24, 24, 24}, {"Coin", "Coin", "Diamond"}},
      {"one asset named by two days", Records{{{1, 111, 24}, {1, 222, 12}, {3, 333, 24}}}, {111, 222, 333},
       {24, 12, 24}, {"Coin", "Coin", "Diamond"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::shared_ptr<DailyRewardSO>> rewards = ApplyDailyRewardOverrides(defaults, defaults, c.records);
    ASSERT_EQ(rewards.size(), 3U);
    for (std::size_t slot = 0; slot < 3; ++slot) {
      SCOPED_TRACE(slot);
      ASSERT_NE(rewards[slot], nullptr);
      EXPECT_EQ(rewards[slot]->RewardAmount(), c.amounts[slot]);
      EXPECT_FLOAT_EQ(rewards[slot]->countdownTime, c.hours[slot]);
      EXPECT_EQ(rewards[slot]->ResourceName(), c.resources[slot]);
      EXPECT_EQ(rewards[slot]->dayIndex, static_cast<int>(slot)) << "the slot's day, whichever asset it took";
    }
    // The scene's assets themselves never change.
    for (int day = 0; day < 3; ++day) {
      // The fixture builds these assets once for the whole loop, so an override written into one
      // instead of into a copy would also carry over into the cases after it.
      EXPECT_EQ(defaults[static_cast<std::size_t>(day)]->RewardAmount(), 10 * (day + 1));
      EXPECT_FLOAT_EQ(defaults[static_cast<std::size_t>(day)]->countdownTime, 24.f);
    }
  }
}

}  // namespace
}  // namespace crag
