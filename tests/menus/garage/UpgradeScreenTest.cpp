// The upgrade tab with its cards made from a bare card template (no pictures): coin purchases, the free level
// taken back into use, the rewarded upgrade with its limits, the least-upgraded choice and the free-upgrade offer.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/resources/UpgradeResourceData.h"
#include "framework/resources/VehicleResourceData.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "menus/garage/UpgradeOnUI.h"
#include "menus/garage/UpgradeUIController.h"
#include "tests/game/flow/ScreenFlowFixture.h"

namespace crag {
namespace {

// Two vehicles with four upgrade rows apiece stand behind one screen that is built switched off,
// so a test can write saved levels, fail counts and coins before Open() makes the screen read
// them. Two numbers describe a row: the level bought and the level in use, stored under different
// keys and read back by Purchased() and Applied().
class UpgradeScreenTest : public testing::ScreenFlowFixture {
 protected:
  UpgradeScreenTest() {
    MakeScreenFlow();
    resources = MakeComponent<NorvaneResourceManager>("Resources");
    auto vehicles = std::make_unique<VehicleResourceData>();
    // The order matters to the tests: Jeep is vehicle 0 and Bike is vehicle 1, and the four names
    // below become cards 0 to 3.
    for (const char* id : {"Jeep", "Bike"}) {
      auto rows = std::make_unique<UpgradeResourceData>();
      rows->_carID = id;
      for (const char* name : {"Engine", "Suspension", "Tires", "Transmission"}) {
        UpgradeResourceVO row;
        row._resourceName = name;
        row.nameOnUI = name;
        row._maxNumber = 5;
        // Entry n is the price of going from level n to n + 1, so a row at level 0 costs 100 and
        // one at level 3 costs 400. There are as many prices as _maxNumber allows levels.
        row._resourcePrices = {100, 200, 300, 400, 500};
        rows->_upgradeConfigs.push_back(row);
      }
      const std::string asset = std::string("upgrades_test_") + id;
      engine::AssetDatabase::AddConfig(asset, std::move(rows));
      VehicleResourceVO vehicle;
      vehicle._resourceName = id;
      vehicle._upgradeResourceData = asset;
      vehicles->_vehicleConfigs.push_back(vehicle);
    }
    engine::GameObject* cardObject = world().CreateGameObject("CardTemplate");
    cardObject->SetActive(false);
    cardTemplate = cardObject->AddComponent<UpgradeOnUI>();
    engine::GameObject* screenObject = world().CreateGameObject("UpgradeScreen");
    // Kept off until its fields are set and the test has prepared its save. Switching it on
    // earlier would show the screen without vehicle data or a card template.
    screenObject->SetActive(false);
    screen = screenObject->AddComponent<UpgradeUIController>();
    screen->vehicleData = engine::AssetDatabase::AddConfig("vehicles_test", std::move(vehicles));
    screen->upgradeCardTemplate = cardTemplate;
  }

  // The extra frame is needed because the least-upgraded card and its offer are settled during a
  // frame, not just by switching the screen on.
  void Open() {
    screen->gameObject()->SetActive(true);
    Frames(1);
  }
  UpgradeOnUI& Card(int row) { return *screen->UpgradeCards()[static_cast<std::size_t>(row)].get(); }
  // The level in use. The key joins vehicle and row name behind a prefix, for example
  // "ResourceJeepEngine"; 0 stands for a key that was never written.
  static int Applied(const char* key) { return SaveLoadController::GetInt(std::string("Resource") + key, 0); }
  // The level paid for or granted, under a suffix instead, for example "JeepEngineUpgradedNumber".
  static int Purchased(const char* key) { return SaveLoadController::GetInt(std::string(key) + "UpgradedNumber", 0); }
  // SaveResource adds to the balance, so the difference is passed to land on an exact amount: with
  // 900 held, Coins(150) saves -750.
  void Coins(int amount) { resources->SaveResource(ResourceType::Coin, amount - resources->GetResource(ResourceType::Coin)); }

  NorvaneResourceManager* resources = nullptr;
  UpgradeOnUI* cardTemplate = nullptr;
  UpgradeUIController* screen = nullptr;
};

TEST_F(UpgradeScreenTest, BuyingWithCoinsRaisesBothLevelsUnderThePrefixedKeysAndPricesTheNextLevel) {
  Coins(1000);
  Open();
  ASSERT_EQ(screen->UpgradeCards().size(), 4u);
  // Level 0 costs 100, which leaves 900 of the 1000 coins. The card must then quote 200, the price
  // of the second level.
  Card(0).PurchaseWithCoins();
  EXPECT_EQ(resources->GetResource(ResourceType::Coin), 900);
  EXPECT_EQ(Applied("JeepEngine"), 1) << "the key the vehicle reads at its next run";
  EXPECT_EQ(Purchased("JeepEngine"), 1);
  EXPECT_EQ(Card(0).UpgradeLevel(), 1);
  EXPECT_EQ(Card(0).config._resourcePrice, 200);
  // A purchase copies the present fail count into the mark, which restarts the count of fails that
  // leads to a rewarded offer.
  EXPECT_EQ(Stored(CustomSaveParameters::LatestFailCountWhereUpgradeWasPurchased), Stored(CustomSaveParameters::FailCount));
  const auto bought = Reports("buyUpgrade");
  ASSERT_EQ(bought.size(), 1u);

  Coins(150);  // not enough for level 2
  Card(0).PurchaseWithCoins();
  EXPECT_EQ(resources->GetResource(ResourceType::Coin), 150);
  EXPECT_EQ(Purchased("JeepEngine"), 1);
  EXPECT_EQ(Reports("buyUpgrade").size(), 1u) << "a refused purchase logs nothing";
}

TEST_F(UpgradeScreenTest, ALevelTakenOutOfUseComesBackFreeAndThenTheNextOneIsOffered) {
  // Three levels are owned but one is in use, so two levels can return without payment. The empty
  // purse below proves that no coins are needed.
  SaveLoadController::SetInt("JeepTiresUpgradedNumber", 3);
  SaveLoadController::SetInt("ResourceJeepTires", 1);
  Coins(0);
  Open();
  // The two presses move the level in use from 1 to 2 and then to 3, where it meets the level
  // owned.
  Card(2).UpgradeButton();
  Card(2).UpgradeButton();
  EXPECT_EQ(Applied("JeepTires"), 3);
  EXPECT_EQ(Card(2).OpenPurchasePopUp(), nullptr) << "the pop-up template is not set in this fixture";
  Card(2).DowngradeButton();
  EXPECT_EQ(Applied("JeepTires"), 2);
  // The price follows the level owned, still 3, and not the level in use, now 2: entry 3 of the
  // price list is 400.
  EXPECT_EQ(Card(2).config._resourcePrice, 400) << "the fourth level's price";
}

TEST_F(UpgradeScreenTest, RewardedUpgradeGrantsOneLevelOnlyInAdModeAndNeverPastTheMaximum) {
  // Eight fails against a mark of 3 gives the five that an offer needs. The levels 3, 1, 1 and 4
  // tie cards 1 and 2 for the lowest place.
  SaveLoadController::SetInt(CustomSaveParameters::FailCount, 8);
  SaveLoadController::SetInt(CustomSaveParameters::LatestFailCountWhereUpgradeWasPurchased, 3);
  SaveLoadController::SetInt("JeepEngineUpgradedNumber", 3);
  SaveLoadController::SetInt("JeepSuspensionUpgradedNumber", 1);
  SaveLoadController::SetInt("JeepTiresUpgradedNumber", 1);
  SaveLoadController::SetInt("JeepTransmissionUpgradedNumber", 4);
  Open();
  EXPECT_EQ(screen->LeastUpgradedCard(), &Card(1)) << "the first of the lowest levels";
  EXPECT_TRUE(Card(1).IsAdMode()) << "five fails since the last purchase";
  EXPECT_FALSE(Card(2).IsAdMode());

  Card(1).OnRewardedAdResult(AdResult::Opening);  // only logged
  Card(1).OnRewardedAdResult(AdResult::Rewarded);
  EXPECT_EQ(Purchased("JeepSuspension"), 2);
  // The level in use was never stored and so began at 0. The grant raises it by one step rather
  // than lifting it to the owned level of 2.
  EXPECT_EQ(Applied("JeepSuspension"), 1);
  // Granting ends ad mode, and that is what makes the repeated result below add nothing.
  EXPECT_FALSE(Card(1).IsAdMode());
  Card(1).OnRewardedAdResult(AdResult::Rewarded);  // a late repeat
  EXPECT_EQ(Purchased("JeepSuspension"), 2);
  // The choice is made again in a frame. The levels are now 3, 2, 1 and 4, so card 2 is the lowest
  // alone.
  Frames(1);
  EXPECT_EQ(screen->LeastUpgradedCard(), &Card(2)) << "chosen again after that card's purchase";
  EXPECT_FALSE(Card(2).IsAdMode()) << "the purchase moved the fail mark";

  // A row at its maximum never takes the offer, and a grant there adds nothing.
  SaveLoadController::SetInt("JeepTransmissionUpgradedNumber", 5);
  // The level of 5 was written straight to the save, so the row is handed to the card again to
  // make it load that level.
  Card(3).SetUpgradeData(*&screen->vehicleData->_vehicleConfigs[0].UpgradeData()->_upgradeConfigs[3]);
  Card(3).SetAdMode();
  EXPECT_FALSE(Card(3).IsAdMode());
  Card(3).OnRewardedAdResult(AdResult::Rewarded);
  EXPECT_EQ(Purchased("JeepTransmission"), 5);
}

TEST_F(UpgradeScreenTest, FourFailsSinceThePurchaseMakeNoOfferAndTheFifthDoes) {
  // Both halves sit on the edge of the rule: 7 - 3 = 4 gives no offer, 8 - 3 = 5 gives one.
  SaveLoadController::SetInt(CustomSaveParameters::FailCount, 7);
  SaveLoadController::SetInt(CustomSaveParameters::LatestFailCountWhereUpgradeWasPurchased, 3);
  Open();
  EXPECT_FALSE(screen->LeastUpgradedCard()->IsAdMode());
  SaveLoadController::SetInt(CustomSaveParameters::FailCount, 8);
  // The screen stays open here; a frame is enough for it to notice the new fail count.
  Frames(1);
  EXPECT_TRUE(screen->LeastUpgradedCard()->IsAdMode());
}

TEST_F(UpgradeScreenTest, AnotherVehicleReloadsEveryCardAndNoCardKeepsTheOldOffer) {
  // No purchase mark is stored, so the five fails are enough for an offer on whichever vehicle is
  // shown.
  SaveLoadController::SetInt(CustomSaveParameters::FailCount, 5);
  SaveLoadController::SetInt("BikeEngineUpgradedNumber", 2);
  SaveLoadController::SetInt("BikeSuspensionUpgradedNumber", 2);
  SaveLoadController::SetInt("BikeTiresUpgradedNumber", 2);
  Open();
  ASSERT_TRUE(Card(0).IsAdMode()) << "Jeep: every row at 0, the first is the least upgraded";
  flow->OnPlayerSelected.Invoke(1);
  EXPECT_EQ(screen->VehicleIndex(), 1);
  EXPECT_EQ(Card(0).config._resourceName, "BikeEngine");
  EXPECT_EQ(Card(0).UpgradeLevel(), 2);
  EXPECT_FALSE(Card(0).IsAdMode()) << "the reused card left ad mode";
  // Bike's levels are 2, 2, 2 and 0, so after a frame the offer moves to card 3, the only row
  // below 2.
  Frames(1);
  EXPECT_EQ(screen->LeastUpgradedCard(), &Card(3));
  EXPECT_TRUE(Card(3).IsAdMode());

  flow->OnPlayerSelected.Invoke(9);  // an index past the list is clamped
  EXPECT_EQ(screen->VehicleIndex(), 1);
}

TEST_F(UpgradeScreenTest, AStoredVehicleIndexPastTheListShowsTheLastVehicle) {
  // Set before Open(), since the screen takes its first vehicle from the flow when it is switched
  // on. With two vehicles, 7 becomes 1.
  flow->currentPlayer = 7;  // as read from a stale "vehicle_index"
  Open();
  EXPECT_EQ(screen->VehicleIndex(), 1);
  EXPECT_EQ(Card(0).config._resourceName, "BikeEngine");
}

TEST_F(UpgradeScreenTest, MissingRemotePricesKeepTheAssetPricesWithOneWarning) {
  Open();
  // Switching the screen off and on loads the prices a second time, which would show up as a
  // second warning if it were logged per load.
  screen->gameObject()->SetActive(false);
  screen->gameObject()->SetActive(true);
  EXPECT_EQ(Card(0).config._resourcePrice, 100);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "Vehicle_Upgrade_Prices"), 1);
}

}  // namespace
}  // namespace crag
