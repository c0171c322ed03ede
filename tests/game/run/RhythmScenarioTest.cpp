// A player who keeps driving well, gas 1.2 s and brake 0.4 s over and over (tests/scenarios/rhythm.json, 900 s of
// input), still reaches the end of the run within ten minutes on every vehicle: the stage sequences run out of
// fuel a little way in.

#include <string>

#include <gtest/gtest.h>

#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "tests/game/run/ScenarioFixture.h"

namespace crag::testing {
namespace {

// One case per vehicle, so the four long runs go side by side.
class RhythmScenarioTest : public ScenarioFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RhythmScenarioTest, AWellDrivenRunEndsWithinTenMinutes) {
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1);
  SaveLoadController::SetInt("vehicle_index", GetParam());
  const engine::Json report = PlayScenario("rhythm");
  ASSERT_TRUE(report.contains("fail_cause")) << report.dump();
  ASSERT_TRUE(report.contains("run_seconds"));
  EXPECT_LE(report["run_seconds"].get<double>(), 600.0);
  EXPECT_GT(report["distance_m"].get<int>(), 300) << "and it was a run worth the name";
  EXPECT_FALSE(report["run_active"].get<bool>());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryVehicle, RhythmScenarioTest, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "vehicle" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace crag::testing
