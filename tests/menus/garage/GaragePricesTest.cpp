// Remote price lists over the garage's definitions: a list that is missing or too short never replaces the
// asset's prices, and no price is read out of range.

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "framework/resources/StageResourceData.h"
#include "framework/resources/UpgradeResourceData.h"
#include "menus/garage/GaragePrices.h"

namespace crag {
namespace {

using Table = GaragePrices::UpgradeTable;

// Both rows start with the same three prices, so {10, 20, 30} in a case's expectation means that
// row was left as it was. Each case needs a fresh copy, because applying prices writes into the
// rows it is given.
UpgradeResourceData TwoRows() {
  UpgradeResourceData rows;
  rows._carID = "Jeep";
  for (const char* name : {"JeepEngine", "JeepTires"}) {
    UpgradeResourceVO row;
    row._resourceName = name;
    row._maxNumber = 3;
    row._resourcePrices = {10, 20, 30};
    rows._upgradeConfigs.push_back(row);
  }
  return rows;
}

struct UpgradeCase {
  const char* what;
  std::optional<Table> remote;
  int vehicle;
  std::vector<int> engine;  // prices of row 0 afterwards
  std::vector<int> tires;   // prices of row 1 afterwards
  // How many rows the call reports as having kept their own prices: 2 when nothing was applied, 0
  // when both rows were replaced.
  std::size_t kept;
};

TEST(GaragePricesTest, UpgradeRowsTakeRemotePricesOnlyWhereTheyCoverEveryLevel) {
  // Indexed by vehicle, then row, then level, so vehicle 1 gives row 0 the prices {7, 8, 9}.
  const Table full{{{1, 2, 3}, {4, 5, 6}}, {{7, 8, 9}, {10, 11, 12}}};
  // Rows are judged one by one. In the last case {1, 2} is too short for three levels and row 0
  // keeps its prices, while the four values for row 1 are taken whole, the surplus one included.
  const std::vector<UpgradeCase> cases{
      {"remote values not active", std::nullopt, 0, {10, 20, 30}, {10, 20, 30}, 2},
      {"vehicle 1 of two", full, 1, {7, 8, 9}, {10, 11, 12}, 0},
      {"vehicle past the table", full, 2, {10, 20, 30}, {10, 20, 30}, 2},
      {"negative vehicle index", full, -1, {10, 20, 30}, {10, 20, 30}, 2},
      {"second row missing", Table{{{1, 2, 3}}}, 0, {1, 2, 3}, {10, 20, 30}, 1},
      {"row shorter than its levels", Table{{{1, 2}, {4, 5, 6, 7}}}, 0, {10, 20, 30}, {4, 5, 6, 7}, 1},
  };
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(c.what);
    UpgradeResourceData rows = TwoRows();
    EXPECT_EQ(GaragePrices::ApplyUpgradePrices(c.remote, c.vehicle, rows).size(), c.kept);
    EXPECT_EQ(rows._upgradeConfigs[0]._resourcePrices, c.engine);
    EXPECT_EQ(rows._upgradeConfigs[1]._resourcePrices, c.tires);
  }
}

TEST(GaragePricesTest, PriceOfTheNextLevelIsReadInsideTheList) {
  // Levels outside the list are clamped to its ends: 7 reads index 2 and -1 reads index 0. An
  // empty list has no end to clamp to and gives 0.
  const std::vector<int> prices{100, 200, 300};
  EXPECT_EQ(GaragePrices::PriceAt(prices, 0), 100);
  EXPECT_EQ(GaragePrices::PriceAt(prices, 2), 300);
  EXPECT_EQ(GaragePrices::PriceAt(prices, 7), 300) << "past the end: the last price";
  EXPECT_EQ(GaragePrices::PriceAt(prices, -1), 100);
  EXPECT_EQ(GaragePrices::PriceAt({}, 1), 0);
}

TEST(GaragePricesTest, StagesKeepTheirOwnPriceWhereTheRemoteListEnds) {
  StageResourceData stages;
  for (int price : {0, 500, 900}) stages._stageConfigs.emplace_back()._resourcePrice = price;
  // The result counts stages that kept their price: two remote values for three stages leave one.
  EXPECT_EQ(GaragePrices::ApplyStagePrices(std::vector<int>{0, 700}, stages), 1);
  EXPECT_EQ(stages._stageConfigs[1]._resourcePrice, 700);
  EXPECT_EQ(stages._stageConfigs[2]._resourcePrice, 900);
  // Without a list all three stages count as kept, and the 700 written by the earlier call stays;
  // nothing is rolled back to 500.
  EXPECT_EQ(GaragePrices::ApplyStagePrices(std::nullopt, stages), 3);
  EXPECT_EQ(stages._stageConfigs[1]._resourcePrice, 700);
}

TEST(GaragePricesTest, RowNamesGetTheVehiclePrefixOnce) {
  UpgradeResourceData rows;
  rows._carID = "Bike";
  rows._upgradeConfigs.emplace_back()._resourceName = "Engine";
  rows._upgradeConfigs.emplace_back()._resourceName = "BikeTires";
  // Calling it twice must not give "BikeBikeEngine"; the second row already carries the prefix
  // before the first call.
  rows.PrefixRowNames();
  rows.PrefixRowNames();
  EXPECT_EQ(rows._upgradeConfigs[0]._resourceName, "BikeEngine");
  EXPECT_EQ(rows._upgradeConfigs[1]._resourceName, "BikeTires");
  EXPECT_EQ(rows._upgradeConfigs[0].ResourceKey(), "ResourceBikeEngine");
  EXPECT_EQ(rows._upgradeConfigs[0].ResourceKeyUpgradedNumber(), "BikeEngineUpgradedNumber");
}

TEST(GaragePricesTest, LoadingAnUpgradeAssetPrefixesItsRowsBeforeAnyKeyIsRead) {
  UpgradeResourceData rows;
  // PrefixRowNames is not called here, so the loading itself has to add the prefix.
  from_json(nlohmann::json::parse(R"({"_carID": "Truck", "_upgradeConfigs": [{"_resourceName": "Engine"}]})"), rows);
  EXPECT_EQ(rows._upgradeConfigs[0].ResourceKey(), "ResourceTruckEngine");
}

}  // namespace
}  // namespace crag
