/*
 * Checks how the resource manager adds, announces, saves and limits its totals, and which manager
 * stays when scenes change. SaveResource adds its amount to the stored total, so a negative amount
 * spends, and the total is saved through SaveLoadController under a key such as ResourceCoin,
 * which lets it outlast the manager and its world. The debug options act through the manager given
 * to them, so their effect is read back from it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "framework/resources/NorvaneResourceDebugOptions.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class NorvaneResourceManagerTest : public testing::EngineTest {
 protected:
  // The manager is awake on return, so Instance() can be used at once.
  NorvaneResourceManager* MakeManager(const char* name = "Resources") {
    return world().CreateGameObject(name)->AddComponent<NorvaneResourceManager>();
  }
};

TEST_F(NorvaneResourceManagerTest, SaveResourceAddsStoresAndAnnouncesKeyAndTotal) {
  NorvaneResourceManager* manager = MakeManager();
  std::vector<std::pair<std::string, int>> changes;
  engine::Subscription listening =
      manager->OnResourceChanged.Subscribe([&](const std::string& key, int total) { changes.emplace_back(key, total); });

  manager->SaveResource(ResourceType::Coin, 5);
  manager->SaveResource(ResourceType::Coin, -8);
  manager->SaveResource(ResourceType::Diamond, 2);
  manager->SaveResource(ResourceType::None, 100);
  manager->SaveResource("ResourceJump", 3);

  // Five calls give four entries, as None is dropped without an announcement. Listeners get the
  // new total, not the amount: 5 - 8 is announced as -3.
  const std::vector<std::pair<std::string, int>> expected{
      {"ResourceCoin", 5}, {"ResourceCoin", -3}, {"ResourceDiamond", 2}, {"ResourceJump", 3}};
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(SaveLoadController::GetInt("ResourceCoin", 0), -3);  // no clamping at zero
  EXPECT_EQ(manager->GetResource(ResourceType::None), 0);
  EXPECT_FALSE(SaveLoadController::HasKey("ResourceNone"));
  // Having exactly the amount asked for is enough.
  EXPECT_TRUE(manager->HasEnoughResource(ResourceType::Diamond, 2));
  EXPECT_FALSE(manager->HasEnoughResource(ResourceType::Diamond, 3));
}

TEST_F(NorvaneResourceManagerTest, AmountsAreKeptAcrossANewProcess) {
  MakeManager()->SaveResource(ResourceType::Coin, 1250);
  NorvaneResourceManager::Instance()->SaveResource("ResourceNitro", 2);
  // The manager goes with its world, so the amounts read below come from the saved data.
  RestartWorld();
  NorvaneResourceManager* manager = MakeManager();
  EXPECT_EQ(manager->GetResource(ResourceType::Coin), 1250);
  EXPECT_EQ(manager->GetResource("ResourceNitro"), 2);
}

TEST_F(NorvaneResourceManagerTest, TotalsSaturateInsteadOfWrapping) {
  NorvaneResourceManager* manager = MakeManager();
  NorvaneResourceDebugOptions options(manager);
  // Ten below the maximum, so adding a million has to stop at the maximum.
  manager->SaveResource(ResourceType::Coin, std::numeric_limits<int>::max() - 10);
  options.AddMillionCoins();
  EXPECT_EQ(manager->GetResource(ResourceType::Coin), std::numeric_limits<int>::max());
  options.ResetCoins();
  EXPECT_EQ(manager->GetResource(ResourceType::Coin), 0);
  manager->SaveResource(ResourceType::Diamond, std::numeric_limits<int>::min());
  manager->SaveResource(ResourceType::Diamond, -1);
  EXPECT_EQ(manager->GetResource(ResourceType::Diamond), std::numeric_limits<int>::min());
  // The minimum, -2147483648, has no positive counterpart in an int. The most one step can add is
  // 2147483647, and -2147483648 + 2147483647 = -1.
  options.ResetDiamonds();
  EXPECT_EQ(manager->GetResource(ResourceType::Diamond), -1);  // as close to zero as one step gets
}

TEST_F(NorvaneResourceManagerTest, FirstManagerSurvivesSceneChangesAndALaterOneRemovesItself) {
  world().Scenes().Register(0, "Loading", [this](engine::Scene&) { MakeManager("First"); });
  // Wakes while the first manager still exists, as that one has left the scene being replaced.
  world().Scenes().Register(1, "Game", [this](engine::Scene&) { MakeManager("Second"); });
  world().Scenes().LoadScene(0);
  Frames(2);
  NorvaneResourceManager* first = NorvaneResourceManager::Instance();
  ASSERT_NE(first, nullptr);
  first->SaveResource(ResourceType::Coin, 7);

  world().Scenes().LoadScene(1);
  Frames(2);
  EXPECT_EQ(NorvaneResourceManager::Instance(), first);
  EXPECT_EQ(first->gameObject()->scene(), world().Scenes().DontDestroyOnLoadScene());
  std::vector<NorvaneResourceManager*> managers;
  // Counts the managers in the world, since Instance() alone would not show a second one still
  // alive.
  world().FindObjectsOfType(managers);
  EXPECT_EQ(managers.size(), 1u);
  EXPECT_EQ(NorvaneResourceManager::Instance()->GetResource(ResourceType::Coin), 7);
}

TEST_F(NorvaneResourceManagerTest, DebugActionsChangeTheCurrenciesAndBoosters) {
  NorvaneResourceManager* manager = MakeManager();
  NorvaneResourceDebugOptions options(manager);
  options.AddMillionCoins();
  options.AddThousandDiamonds();
  options.AddJumpBooster();
  EXPECT_EQ(manager->GetResource(ResourceType::Coin), 1'000'000);
  EXPECT_EQ(manager->GetResource(ResourceType::Diamond), 1000);
  EXPECT_EQ(manager->GetResource("ResourceJump"), 50);
  options.ResetDiamonds();
  EXPECT_EQ(manager->GetResource(ResourceType::Diamond), 0);

  // Comes last: it deletes the saved totals and asks the world to quit.
  options.ResetSavedData();
  EXPECT_FALSE(SaveLoadController::HasKey("ResourceCoin"));
  EXPECT_TRUE(world().QuitRequested());
}

}  // namespace
}  // namespace crag
