// The brake-at-start scenario (tests/scenarios/brake-at-start.json) on the real game: brake held from the play
// button, so the vehicle reverses from its start. It must meet the wall behind the start instead of rolling off
// the back of the track, and the run must end by itself with nothing paid that was not picked up.

#include <algorithm>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/levels/LevelManager.h"
#include "game/vehicle/VehicleLoader.h"
#include "tests/game/run/ScenarioFixture.h"

namespace crag::testing {
namespace {

class BrakeAtStartScenarioTest : public ScenarioFixture {};

TEST_F(BrakeAtStartScenarioTest, AfterTheTutorialTheVehicleStaysOnTheTrackAndEarnsNothing) {
  for (const int stage : {0, 1, 2, 3}) {
    SCOPED_TRACE(stage);
    if (stage > 0) RestartWorld();
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1);  // the tutorial has been played
    SaveLoadController::SetInt("stage_index", stage);
    float lowest = std::numeric_limits<float>::max();
    float rearmost = std::numeric_limits<float>::max();
    const engine::Json report = PlayScenario("brake-at-start", [&] {
      const VehicleLoader* loader = VehicleLoader::Instance();
      const engine::GameObject* vehicle = loader ? loader->Player() : nullptr;
      if (!vehicle || !vehicle->activeInHierarchy()) return;
      lowest = std::min(lowest, vehicle->transform()->position().y);
      rearmost = std::min(rearmost, vehicle->transform()->position().z);
    });
    ASSERT_TRUE(report.contains("fail_cause")) << report.dump();
    EXPECT_EQ(report["fail_cause"], "OutOfFuel") << "the run ends by itself, against the wall";
    EXPECT_EQ(report["distance_m"], 0);
    EXPECT_GT(rearmost, 0.f) << "the vehicle never rolled back past the start of the track";
    EXPECT_GT(lowest, -1.f) << "nor fell";
    EXPECT_EQ(report["trick_coins"], 0);
    EXPECT_EQ(report["coins"], 0);
    EXPECT_EQ(report["coin_balance"], 0);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
  }
}

}  // namespace
}  // namespace crag::testing
