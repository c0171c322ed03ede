// Boosters taken the obvious way, with the gas held and a tap at the first crest (tests/scenarios/nitro-at-crest.json
// and jump-at-crest.json), on every vehicle: the boost is used, and neither the boost nor the gas held on for the
// rest of the run (about 20 s after the tap) turns the vehicle over: its body never passes the vertical, no flip is
// counted and the driver stays up.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/BonusController.h"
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
};

constexpr float kWatchSeconds = 20.f;  // after the tap, with the gas still held

class BoosterScenarioTest : public ScenarioFixture {};

TEST_F(BoosterScenarioTest, ABoostAtTheFirstCrestWithTheGasHeldNeverTurnsAVehicleOver) {
  const BoostCase cases[] = {{"nitro-at-crest", "ResourceNitro"}, {"jump-at-crest", "ResourceJump"}};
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
      float lastWatched = -1.f;
      float lowestUp = 1.f;  // the body's up axis against the world's: below 0 it has passed the vertical
      float lowestUpAt = -1.f;
      int flips = 0;
      PlayScenario(c.scenario, [&] {
        const CragController* hub = CragController::Instance();
        const VehicleLoader* loader = VehicleLoader::Instance();
        const engine::GameObject* player = loader ? loader->Player() : nullptr;
        const carController* car = player ? player->GetComponent<carController>() : nullptr;
        if (!hub || !car || !hub->IsRunActive()) return;
        const float now = GameTime::Time();
        if (boostedAt < 0.f && (car->nitroActive || car->steadyUntil > 0.f)) boostedAt = now;
        if (boostedAt < 0.f || now > boostedAt + kWatchSeconds) return;
        if (hub->IsRunFailed()) {
          if (downAt < 0.f) downAt = now;
          return;
        }
        lastWatched = now;
        const float up = car->transform()->up().y;
        if (up < lowestUp) {
          lowestUp = up;
          lowestUpAt = now - boostedAt;
        }
        if (const BonusController* bonus = BonusController::Instance()) {
          flips = std::max(flips, bonus->NumFrontFlips() + bonus->NumBackFlips());
        }
      });
      EXPECT_EQ(SaveLoadController::GetInt(c.resource, 0), 2) << "the tap used one booster";
      ASSERT_GE(boostedAt, 0.f) << "the boost acted";
      EXPECT_LT(downAt, 0.f) << "the run failed " << downAt - boostedAt << " s after the tap";
      EXPECT_GT(lastWatched - boostedAt, kWatchSeconds - 1.f) << "the gas was held that long after the tap";
      EXPECT_GT(lowestUp, 0.f) << "the body stood past the vertical " << lowestUpAt << " s after the tap";
      EXPECT_EQ(flips, 0);
      EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
    }
  }
}

}  // namespace
}  // namespace crag::testing
