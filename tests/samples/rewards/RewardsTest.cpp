/*
 * Exercises the reward objects directly, with no world or manager. One parameterized test runs the
 * same script over the five single rewards, and the other tests cover how a chest adds, removes,
 * nests and gives its children. Output is read from a log capture that TakeTexts empties on each
 * call. Chests are mostly built through the Chest helper, because a new one has to be cleared
 * before it can be used.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "samples/common/SampleErrors.h"
#include "samples/rewards/RewardChest.h"
#include "samples/rewards/SingleRewards.h"

namespace crag::samples {
namespace {

class RewardsTest : public ::testing::Test {
 protected:
  std::vector<std::string> TakeTexts() {
    std::vector<std::string> texts;
    for (const engine::LogLine& line : log.Lines()) {
      // A line with the right text but another level still fails the test. The check is not fatal,
      // so the remaining lines are collected too.
      EXPECT_EQ(line.level, engine::LogLevel::Info);
      texts.push_back(line.text);
    }
    log.Clear();
    return texts;
  }
  std::shared_ptr<RewardChest> Chest(std::initializer_list<RewardPtr> children) {
    auto chest = std::make_shared<RewardChest>();
    // Must come before the first AddReward, which throws NullReferenceError on a chest that was
    // never cleared.
    chest->ClearRewards();
    for (const RewardPtr& child : children) chest->AddReward(child);
    return chest;
  }
  // The test framework builds a new fixture for each test, so no lines carry over from one test to
  // the next.
  engine::LogCapture log;
};

// Holds a factory rather than an object, so each test run makes its own reward and shares no state
// with other rows.
struct SingleRow {
  std::function<RewardPtr()> make;
  const char* className;
  const char* give;
  const char* screen;
};

class SingleRewardTest : public RewardsTest, public ::testing::WithParamInterface<SingleRow> {};

TEST_P(SingleRewardTest, GivesAndShowsItsLinesAndIgnoresTheChestOperations) {
  RewardPtr reward = GetParam().make();
  EXPECT_EQ(reward->ClassName(), GetParam().className);
  // Adding a reward to itself, adding a chest and removing null are all silently ignored by a
  // single reward. A chest, by contrast, refuses to hold itself.
  reward->AddReward(reward);
  reward->AddReward(std::make_shared<RewardChest>());
  reward->RemoveReward(nullptr);
  reward->ClearRewards();
  EXPECT_TRUE(TakeTexts().empty());
  reward->GiveReward();
  reward->ShowRewardScreen();
  // Giving again after the screen was shown checks that neither call uses the reward up.
  reward->GiveReward();
  EXPECT_EQ(TakeTexts(), (std::vector<std::string>{GetParam().give, GetParam().screen, GetParam().give}));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SingleRewardTest,
    ::testing::Values(
        SingleRow{[] { return std::make_shared<RewardCoin>(); }, "RewardCoin", "Get Coin Reward", "Show Coin Screen"},
        SingleRow{[] { return std::make_shared<RewardDiamond>(); }, "RewardDiamond", "Get Diamond Reward", "Show Diamond Screen"},
        SingleRow{[] { return std::make_shared<RewardFuel>(); }, "RewardFuel", "Get Fuel Reward", "Show Fuel Screen"},
        SingleRow{[] { return std::make_shared<RewardSpeed>(); }, "RewardSpeed", "Get Speed Reward", "Show Speed Screen"},
        SingleRow{[] { return std::make_shared<RewardTime>(); }, "RewardTime", "Get Time Reward", "Show Time Screen"}));

TEST_F(RewardsTest, AChestGivesItsChildrenDepthFirstAndKeepsThem) {
  // The inner chest is the second child, so its Diamond and Time lines come between Coin and
  // Speed. The second give must write the same four lines, which shows that giving does not empty
  // the chest.
  auto chest = Chest({std::make_shared<RewardCoin>(),
                      Chest({std::make_shared<RewardDiamond>(), std::make_shared<RewardTime>()}),
                      std::make_shared<RewardSpeed>()});
  const std::vector<std::string> once = {"Get Coin Reward", "Get Diamond Reward", "Get Time Reward", "Get Speed Reward"};
  chest->GiveReward();
  EXPECT_EQ(TakeTexts(), once);
  chest->GiveReward();
  EXPECT_EQ(TakeTexts(), once);
  EXPECT_EQ(chest->ClassName(), "RewardChest");
}

TEST_F(RewardsTest, RemoveTakesOutTheVeryObjectOnceAndIgnoresOthers) {
  auto coin = std::make_shared<RewardCoin>();
  // The same object is held twice. Removing a different coin changes nothing, since matching goes
  // by object and not by class, and removing this coin takes out one of the two entries.
  auto chest = Chest({coin, coin});
  chest->RemoveReward(std::make_shared<RewardCoin>());
  chest->GiveReward();
  EXPECT_EQ(TakeTexts(), (std::vector<std::string>{"Get Coin Reward", "Get Coin Reward"}));
  chest->RemoveReward(coin);
  chest->GiveReward();
  EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Get Coin Reward"});
  // A cleared chest gives nothing without failing, unlike a new chest that was never cleared.
  chest->ClearRewards();
  chest->GiveReward();
  EXPECT_TRUE(TakeTexts().empty());
}

TEST_F(RewardsTest, AFreshChestFailsToAddRemoveOrGiveUntilCleared) {
  auto chest = std::make_shared<RewardChest>();
  RewardPtr coin = std::make_shared<RewardCoin>();
  EXPECT_THROW(chest->AddReward(coin), NullReferenceError);
  EXPECT_THROW(chest->RemoveReward(coin), NullReferenceError);
  EXPECT_THROW(chest->GiveReward(), NullReferenceError);
  // Clearing is what makes a new chest usable, and the add that failed before now succeeds.
  chest->ClearRewards();
  chest->AddReward(coin);
  EXPECT_EQ(chest->ChildCount(), 1u);
}

TEST_F(RewardsTest, AnEmptyEntryStopsTheGiveThereEveryTime) {
  // A null child is accepted and counted. Giving writes the Diamond line, throws at the null entry
  // and leaves Speed out, and the second pass checks that the failure did not change the chest.
  auto chest = Chest({std::make_shared<RewardDiamond>(), nullptr, std::make_shared<RewardSpeed>()});
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_THROW(chest->GiveReward(), NullReferenceError);
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Get Diamond Reward"});
  }
  EXPECT_EQ(chest->ChildCount(), 3u);
}

TEST_F(RewardsTest, TheChestHasNoScreenAndStillGives) {
  auto chest = Chest({std::make_shared<RewardFuel>()});
  try {
    chest->ShowRewardScreen();
    // Reached only if ShowRewardScreen returns normally, so a missing exception is reported as a
    // failure.
    ADD_FAILURE() << "a chest showed a screen";
  } catch (const NotImplementedError& error) {
    EXPECT_STREQ(error.what(), "The method or operation is not implemented.");
  }
  EXPECT_TRUE(TakeTexts().empty());
  chest->GiveReward();
  EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Get Fuel Reward"});
}

TEST_F(RewardsTest, AChestThatWouldHoldItselfIsRefused) {
  auto outer = Chest({std::make_shared<RewardCoin>()});
  auto inner = Chest({});
  outer->AddReward(inner);
  // Two loops are tried: outer directly in itself, and outer inside inner, which outer already
  // holds. Either would make a give recurse without end and keep the shared pointers alive in a
  // cycle.
  EXPECT_THROW(outer->AddReward(outer), InvalidOperationError);
  EXPECT_THROW(inner->AddReward(outer), InvalidOperationError);
  // The refused adds left both chests as they were: outer has the coin and inner, and inner has
  // nothing, so giving writes the coin line alone.
  EXPECT_EQ(outer->ChildCount(), 2u);
  EXPECT_EQ(inner->ChildCount(), 0u);
  outer->GiveReward();
  EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Get Coin Reward"});
}

}  // namespace
}  // namespace crag::samples
