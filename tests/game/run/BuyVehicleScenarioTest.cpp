// The buy-vehicle scenario (tests/scenarios/buy-vehicle.json) on the real game: on a fresh install the player
// steps the garage's carousel to the second vehicle, buys it with the first launch's coins through the purchase
// pop-up, steps away and back onto it, and drives a run with it.

#include <string>

#include <gtest/gtest.h>

#include "framework/saveload/SaveLoadController.h"
#include "menus/garage/GarageScreenController.h"
#include "tests/game/run/ScenarioFixture.h"

namespace crag::testing {
namespace {

class BuyVehicleScenarioTest : public ScenarioFixture {};

TEST_F(BuyVehicleScenarioTest, TheSecondVehicleIsBoughtWithTheStartingCoinsAndDrivesTheRun) {
  constexpr int secondVehiclePrice = 5000;  // assets/config/vehicle_resource_data.json
  const engine::Json report = PlayScenario("buy-vehicle");
  ASSERT_TRUE(report.contains("fail_cause")) << report.dump();
  EXPECT_EQ(report["vehicle_index"], 1);
  EXPECT_EQ(report["coin_balance"].get<int>(),
            GarageScreenController::StartingCoins - secondVehiclePrice + report["coins"].get<int>());
  EXPECT_EQ(SaveLoadController::GetInt("vehicle_index", 0), 1);
  EXPECT_EQ(SaveLoadController::GetInt("ResourceBike", 0), 1) << "bought once";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace crag::testing
