/*
 * Checks how a resource item keeps its amount, is bought and hears about changes, using a live
 * manager and the saved settings rather than fakes. The fixture puts a manager in the world, and
 * items built by its helper read and write amounts through it. Amounts live in the settings store
 * under a key made from the item or currency name, so items, manager and direct store calls share
 * one state. A recording subclass collects the callbacks, which makes both wanted and unwanted
 * notifications countable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "framework/resources/NorvaneResource.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/SaveLoadController.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

// Records what the base class tells it.
class RecordingResource : public NorvaneResource {
 public:
  // Holds the totals in the order they were reported. They are new amounts, not differences:
  // adding 1 to a stored 2 records 3.
  std::vector<int> updates;
  int currencyChanges = 0;

 protected:
  void ResourceUpdateOperations(int total) override { updates.push_back(total); }
  void OnPurchaseTypeResourceChanged() override { ++currencyChanges; }
};

class NorvaneResourceTest : public testing::EngineTest {
 protected:
  void SetUp() override { manager = world().CreateGameObject("Resources")->AddComponent<NorvaneResourceManager>(); }

  RecordingResource* MakeResource(const char* name, int price, ResourceType currency, bool predefined = false) {
    engine::GameObject* object = world().CreateGameObject(name);
    // The object stays inactive until config is set, so the item is first enabled with its key and
    // price currency known. That enable reports the current amount, which is why updates already
    // has one entry when this returns.
    object->SetActive(false);
    auto* resource = object->AddComponent<RecordingResource>();
    resource->config = NorvaneResourceVO(name, price, currency, predefined);
    object->SetActive(true);
    return resource;
  }

  NorvaneResourceManager* manager = nullptr;
};

TEST_F(NorvaneResourceTest, PurchaseNeedsThePriceAndMovesItFromTheCurrencyToTheItem) {
  struct Case {
    const char* name;
    int coins;
    bool bought;
    int coinsAfter;
    int itemsAfter;
  };
  const Case cases[] = {
      {"exactly the price", 300, true, 0, 1},
      {"one short", 299, false, 299, 0},
      {"more than enough", 1000, true, 700, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SaveResource adds to the stored amount. Without the wipe, the second case would start with
    // the item bought in the first, and the third with 299 + 1000 = 1299 coins.
    SaveLoadController::DeleteAll();
    manager->SaveResource(ResourceType::Coin, c.coins);
    RecordingResource* stage = MakeResource("Desert", 300, ResourceType::Coin);
    // Asked before Purchase, because a successful purchase spends the coins the answer depends on.
    EXPECT_EQ(stage->CheckPurchasable(), c.bought);
    EXPECT_EQ(stage->Purchase(), c.bought);
    EXPECT_EQ(manager->GetResource(ResourceType::Coin), c.coinsAfter);
    EXPECT_EQ(stage->GetResource(), c.itemsAfter);
    EXPECT_EQ(stage->CheckResource(), c.itemsAfter > 0);
    world().Destroy(stage->gameObject());
    Frames(1);
  }
}

TEST_F(NorvaneResourceTest, APredefinedItemIsOwnedWithNothingStored) {
  EXPECT_TRUE(MakeResource("Jeep", 0, ResourceType::Coin, true)->CheckResource());
  EXPECT_FALSE(MakeResource("Buggy", 0, ResourceType::Coin, false)->CheckResource());
}

TEST_F(NorvaneResourceTest, EnabledResourcesHearOnlyTheirOwnKeyAndTheirPriceCurrency) {
  // Stored before the item exists, so the report at enable has to come from the store and be 2,
  // not 0.
  manager->SaveResource("ResourceJump", 2);
  RecordingResource* jump = MakeResource("Jump", 10, ResourceType::Diamond);
  RecordingResource* nitro = MakeResource("Nitro", 10, ResourceType::Coin);
  EXPECT_EQ(jump->updates, std::vector<int>{2});  // the amount at enable
  EXPECT_EQ(nitro->updates, std::vector<int>{0});

  // The first save brings the item to 2 + 1 = 3 and reaches jump alone. The coins then reach only
  // nitro and the diamonds only jump, through the currency callback and not as a new entry in
  // updates.
  manager->SaveResource("ResourceJump", 1);
  manager->SaveResource(ResourceType::Coin, 50);
  manager->SaveResource(ResourceType::Diamond, 5);
  EXPECT_EQ(jump->updates, (std::vector<int>{2, 3}));
  EXPECT_EQ(nitro->updates, std::vector<int>{0});
  EXPECT_EQ(jump->currencyChanges, 1);   // diamonds
  EXPECT_EQ(nitro->currencyChanges, 1);  // coins

  // The same two saves as before now follow a disable, so both counts have to stay where they
  // were.
  jump->gameObject()->SetActive(false);
  manager->SaveResource("ResourceJump", 1);
  manager->SaveResource(ResourceType::Diamond, 5);
  EXPECT_EQ(jump->updates.size(), 2u);
  EXPECT_EQ(jump->currencyChanges, 1);
}

TEST_F(NorvaneResourceTest, AnItemPricedInNoCurrencyIgnoresCurrencyChanges) {
  RecordingResource* gift = MakeResource("Gift", 0, ResourceType::None);
  manager->SaveResource(ResourceType::Coin, 1);
  manager->SaveResource(ResourceType::Diamond, 1);
  EXPECT_EQ(gift->currencyChanges, 0);
}

TEST_F(NorvaneResourceTest, KeysFollowARenamedRecord) {
  NorvaneResourceVO row("Engine", 100, ResourceType::Coin, false);
  EXPECT_EQ(row.ResourceKey(), "ResourceEngine");
  EXPECT_EQ(row.ResourceKeyUpgradedNumber(), "EngineUpgradedNumber");
  // Only the name is changed, so both keys must be built from it when asked for rather than kept
  // from construction.
  row._resourceName = "JeepEngine";  // the garage puts the vehicle id in front
  EXPECT_EQ(row.ResourceKey(), "ResourceJeepEngine");
  EXPECT_EQ(row.ResourceKeyUpgradedNumber(), "JeepEngineUpgradedNumber");
}

TEST_F(NorvaneResourceTest, WithoutAManagerSpendingIsRefusedAndNothingChanges) {
  world().Destroy(manager->gameObject());
  Frames(1);
  // With the manager gone, the coins are written straight to its key. 500 covers the price of 100,
  // so the refusal can't be due to a lack of coins.
  SaveLoadController::SetInt("ResourceCoin", 500);
  RecordingResource* stage = MakeResource("Road", 100, ResourceType::Coin);
  EXPECT_FALSE(stage->Purchase());
  stage->UpdateResource(1);
  EXPECT_EQ(SaveLoadController::GetInt("ResourceCoin", 0), 500);
  EXPECT_EQ(stage->GetResource(), 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace crag
