/*
 * Drives a RewardManager component inside a test world and checks two results: the lines its
 * actions write to the captured log, and the reward it leaves current. The fixture creates the
 * manager with a given list. Tests then call its actions directly or inject the space key, which
 * gives the current reward again. TakeTexts empties the log as it reads, so an expectation sees
 * just the lines written since the last call. Injected key changes need frames run after them
 * before the manager can react.
 */
#include "samples/rewards/RewardManager.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "samples/common/SampleErrors.h"
#include "samples/rewards/RewardChest.h"
#include "samples/rewards/SingleRewards.h"
#include "tests/testkit/EngineTest.h"

namespace crag::samples {
namespace {

class RewardManagerTest : public crag::testing::EngineTest {
 protected:
  // The list goes in before the first frame runs, so the component already has it on that frame.
  // The world's object keeps the component, and tests use the raw pointer without deleting it.
  RewardManager* Make(std::vector<RewardPtr> list) {
    auto* manager = world().CreateGameObject("Rewards")->AddComponent<RewardManager>();
    manager->SetRewardList(std::move(list));
    Frames(1);
    return manager;
  }
  std::vector<RewardPtr> FullList() {
    return {std::make_shared<RewardTime>(), std::make_shared<RewardChest>(), std::make_shared<RewardCoin>(),
            std::make_shared<RewardSpeed>(), std::make_shared<RewardFuel>(), std::make_shared<RewardDiamond>()};
  }
  // The key goes down, stays held for `frames` frames in all, and comes up.
  void HoldSpace(int frames = 1) {
    world().System<engine::InputSystem>().InjectKey(engine::KeyCode::Space, true);
    Frames(frames);
    world().System<engine::InputSystem>().InjectKey(engine::KeyCode::Space, false);
    // One frame with the key up separates this press from the next, so two HoldSpace calls in a
    // row count as two presses.
    Frames(1);
  }
  // Levels are not looked at, so a warning or an error would also turn up in the returned list and
  // break an exact comparison.
  std::vector<std::string> TakeTexts() {
    std::vector<std::string> texts;
    for (const engine::LogLine& line : log().Lines()) texts.push_back(line.text);
    log().Clear();
    return texts;
  }
  // Order counts, because the vectors are compared element by element. Speed and Diamond are in
  // both chests but at different places.
  const std::vector<std::string> chest1 = {"Get Diamond Reward", "Get Fuel Reward", "Get Speed Reward"};
  const std::vector<std::string> chest2 = {"Get Time Reward", "Get Coin Reward", "Get Speed Reward",
                                           "Get Diamond Reward"};
};

TEST_F(RewardManagerTest, SpaceBeforeAnyActionGivesNothing) {
  Make(FullList());
  HoldSpace();
  EXPECT_TRUE(TakeTexts().empty());
}

TEST_F(RewardManagerTest, EachSingleActionGivesItsRewardAndSpaceGivesTheCurrentRewardAgainOncePerPress) {
  struct Row {
    void (RewardManager::*action)();
    const char* line;
  };
  RewardManager* manager = Make(FullList());
  for (const Row& row : {Row{&RewardManager::Coin, "Get Coin Reward"}, Row{&RewardManager::Diamond, "Get Diamond Reward"},
                         Row{&RewardManager::Speed, "Get Speed Reward"}, Row{&RewardManager::Time, "Get Time Reward"}}) {
    (manager->*row.action)();
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{row.line});
    // The key is down for three frames and then for one, yet two lines are expected. Giving on
    // each held frame would write four.
    HoldSpace(3);
    HoldSpace();
    EXPECT_EQ(TakeTexts(), (std::vector<std::string>{row.line, row.line}));
  }
}

TEST_F(RewardManagerTest, ChestActionsReplaceTheChestsChildrenAndSpaceRepeatsThem) {
  RewardManager* manager = Make(FullList());
  // This copy holds the same shared pointers, so the comparison at the end checks that the actions
  // left the very same objects in the list, in the same order.
  const std::vector<RewardPtr> before = manager->rewardList();
  manager->Chest1();
  EXPECT_EQ(TakeTexts(), chest1);
  HoldSpace();
  EXPECT_EQ(TakeTexts(), chest1);
  manager->Chest1();
  auto* chest = static_cast<RewardChest*>(manager->GetRewardObject(RewardManager::RewardType::Chest).get());
  // Chest1 has run twice, and the count is 3 rather than 6 because the action drops the old
  // children before adding its own.
  EXPECT_EQ(chest->ChildCount(), 3u);
  TakeTexts();
  manager->Chest2();
  EXPECT_EQ(TakeTexts(), chest2);
  HoldSpace();
  EXPECT_EQ(TakeTexts(), chest2);
  manager->Diamond();
  HoldSpace();
  // One line comes from Diamond itself and one from the key press. The chest is no longer current
  // but keeps the four children from Chest2.
  EXPECT_EQ(TakeTexts(), (std::vector<std::string>{"Get Diamond Reward", "Get Diamond Reward"}));
  EXPECT_EQ(chest->ChildCount(), 4u);
  EXPECT_EQ(manager->rewardList(), before);
}

TEST_F(RewardManagerTest, TheFirstRewardOfAClassWinsAndTheCurrentRewardCanBeWrittenWithoutGiving) {
  auto first = std::make_shared<RewardCoin>();
  RewardManager* manager = Make({std::make_shared<RewardChest>(), first, std::make_shared<RewardCoin>()});
  manager->Coin();
  // Compares pointers, since both coins would write the same text and the log could not tell them
  // apart.
  EXPECT_EQ(manager->CurrentReward(), first);
  TakeTexts();
  // The new current reward does not come from the manager's list. Setting it writes nothing, and
  // the next press gives it.
  manager->SetCurrentReward(std::make_shared<RewardTime>());
  EXPECT_TRUE(TakeTexts().empty());
  HoldSpace();
  EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Get Time Reward"});
}

TEST_F(RewardManagerTest, AMissingSingleRewardLeavesNothingCurrent) {
  RewardManager* manager = Make({std::make_shared<RewardCoin>(), std::make_shared<RewardChest>()});
  manager->Coin();
  // The list has no RewardTime, so the current reward becomes null instead of staying the coin.
  // The single expected line is from Coin; a coin left current would add a second one on the
  // press.
  manager->Time();
  EXPECT_EQ(manager->CurrentReward(), nullptr);
  HoldSpace();
  EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Get Coin Reward"});
}

TEST_F(RewardManagerTest, AChestActionWithoutAChestFailsAndLeavesNothingCurrent) {
  RewardManager* manager = Make({std::make_shared<RewardCoin>(), std::make_shared<RewardTime>()});
  manager->Coin();
  // The coin has already stopped being current when the exception leaves Chest2, so the later
  // press finds nothing to give.
  EXPECT_THROW(manager->Chest2(), NullReferenceError);
  EXPECT_EQ(manager->CurrentReward(), nullptr);
  TakeTexts();
  HoldSpace();
  EXPECT_TRUE(TakeTexts().empty());
}

TEST_F(RewardManagerTest, AChestMissingAChildGivesUpToTheGapOnEveryPressAndTheKeyCheckLogsTheFailure) {
  // Chest1 wants Diamond, Fuel and Speed, and Fuel is missing here. Giving writes the Diamond
  // line, fails at the gap and never reaches Speed.
  RewardManager* manager = Make({std::make_shared<RewardChest>(), std::make_shared<RewardDiamond>(),
                                 std::make_shared<RewardSpeed>()});
  EXPECT_THROW(manager->Chest1(), NullReferenceError);
  EXPECT_EQ(TakeTexts(), std::vector<std::string>{"Get Diamond Reward"});
  // Under the key press the same failure does not leave the frame as an exception. It shows as one
  // error line after the one Diamond line.
  HoldSpace();
  EXPECT_EQ(log().Count(engine::LogLevel::Info), 1);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
  EXPECT_FALSE(log().Contains("Get Speed Reward"));
}

TEST_F(RewardManagerTest, AnEmptyListGivesNothingAndSaysSo) {
  RewardManager* manager = Make({});
  manager->Coin();
  manager->Chest1();
  manager->Chest2();
  HoldSpace();
  // One warning for each of the three actions. The key press adds none, as nothing is current.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "reward list is empty"), 3);
  EXPECT_EQ(log().Count(engine::LogLevel::Info), 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(manager->CurrentReward(), nullptr);
}

TEST_F(RewardManagerTest, TheLookupComparesClassNamesBuiltFromTheMemberNames) {
  RewardManager* manager = Make(FullList());
  for (auto type : {RewardManager::RewardType::Chest, RewardManager::RewardType::Coin, RewardManager::RewardType::Diamond,
                    RewardManager::RewardType::Fuel, RewardManager::RewardType::Speed, RewardManager::RewardType::Time}) {
    RewardPtr found = manager->GetRewardObject(type);
    ASSERT_NE(found, nullptr);
    // For Chest the member name is joined to the prefix as "Reward" + "Chest", which must equal
    // the class name "RewardChest". Renaming an enum member or a class on one side alone breaks
    // the lookup.
    EXPECT_EQ(found->ClassName(), "Reward" + std::string(RewardManager::MemberName(type)));
  }
}

}  // namespace
}  // namespace crag::samples
