// Boosters taken the obvious way, with the gas held and a tap at the first crest (tests/scenarios/nitro-at-crest.json
// and jump-at-crest.json), on every vehicle: the boost is used, and the vehicle is not stood up and put on its
// roof by it, neither while the boost holds nor in the second after.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/vehicle/VehicleLoader.h"
#include "game/vehicle/carController.h"
#include "tests/game/run/ScenarioFixture.h"

namespace crag::testing {
namespace {

struct BoostCase {
  const char* scenario;
  const char* resource;
  float holdSeconds;  // how long the boost acts: the nitro's burn, the jump's steadied flight
};

class BoosterScenarioTest : public ScenarioFixture {};

TEST_F(BoosterScenarioTest, ABoostAtTheFirstCrestWithTheGasHeldPutsNoVehicleOnItsRoof) {
  const BoostCase cases[] = {{"nitro-at-crest", "ResourceNitro", 3.f}, {"jump-at-crest", "ResourceJump", 4.f}};
  bool first = true;
  for (const BoostCase& c : cases) {
    for (int vehicle = 0; vehicle < 4; ++vehicle) {
      SCOPED_TRACE(std::string(c.scenario) + " on vehicle " + std::to_string(vehicle));
      if (!first) RestartWorld();
      first = false;
      SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 2);  // boosters are offered from the third run
      SaveLoadController::SetInt("vehicle_index", vehicle);
      SaveLoadController::SetInt(c.resource, 3);
      float boostedAt = -1.f;
      float downAt = -1.f;
      PlayScenario(c.scenario, [&] {
        const CragController* hub = CragController::Instance();
        const VehicleLoader* loader = VehicleLoader::Instance();
        const engine::GameObject* player = loader ? loader->Player() : nullptr;
        const carController* car = player ? player->GetComponent<carController>() : nullptr;
        if (!hub || !car) return;
        if (boostedAt < 0.f && (car->nitroActive || car->steadyUntil > 0.f)) boostedAt = GameTime::Time();
        if (downAt < 0.f && hub->IsRunFailed()) downAt = GameTime::Time();
      });
      EXPECT_EQ(SaveLoadController::GetInt(c.resource, 0), 2) << "the tap used one booster";
      ASSERT_GE(boostedAt, 0.f) << "the boost acted";
      if (downAt >= 0.f) {
        EXPECT_GT(downAt - boostedAt, c.holdSeconds + 1.f) << "down " << downAt - boostedAt << " s after the tap";
      }
      EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
    }
  }
}

}  // namespace
}  // namespace crag::testing
