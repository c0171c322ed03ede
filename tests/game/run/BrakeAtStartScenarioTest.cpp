// The brake-at-start scenario (tests/scenarios/brake-at-start.json) on the real game: brake held from the play
// button, so the vehicle reverses from its start (in the tutorial run, the lessons still push it forward). It must
// meet the wall behind the start instead of rolling off the back of the track, and the run must end by itself
// with nothing paid that was not picked up.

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

TEST_F(BrakeAtStartScenarioTest, TheVehicleStaysOnTheTrackAndEarnsOnlyWhatItPicksUp) {
  struct Case {
    const char* what;
    bool tutorialPlayed;
    int stage;
  };
  const Case cases[] = {{"the tutorial run", false, 0}, {"stage 0", true, 0}, {"stage 1", true, 1},
                        {"stage 2", true, 2},           {"stage 3", true, 3}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!first) RestartWorld();
    first = false;
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, c.tutorialPlayed ? 1 : 0);
    SaveLoadController::SetInt("stage_index", c.stage);
    SaveLoadController::SetInt("ResourceCoin", 0);
    SaveLoadController::SetBool("default_resource_given", true);  // the starting coins were given before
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
    EXPECT_EQ(report["fail_cause"], "OutOfFuel") << "the run ends by itself, on the track";
    EXPECT_GT(rearmost, 0.f) << "the vehicle never rolled back past the start of the track";
    EXPECT_GT(lowest, -1.f) << "nor fell";
    EXPECT_EQ(report["trick_coins"], 0) << "nothing paid for tricks";
    EXPECT_EQ(report["coin_balance"], report["coins"]) << "the balance holds the coins picked up, no more";
    if (c.tutorialPlayed) {
      EXPECT_EQ(report["distance_m"], 0) << "braking from the start goes nowhere";
      EXPECT_EQ(report["coins"], 0);
    }
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
  }
}

}  // namespace
}  // namespace crag::testing
