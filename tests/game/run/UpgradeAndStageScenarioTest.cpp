// The upgrade-and-stage scenario (tests/scenarios/upgrade-and-stage.json): a first run left through the pause
// menu, then the second stage and an engine level bought in the garage's tabs with the first launch's coins, and a
// run on that stage. The script starts with the upgrade tab unlocked earlier (it unlocks by itself at the end of the
// second run).

#include <gtest/gtest.h>

#include "framework/saveload/SaveLoadController.h"
#include "tests/game/run/ScenarioFixture.h"

namespace crag::testing {
namespace {

class UpgradeAndStageScenarioTest : public ScenarioFixture {};

TEST_F(UpgradeAndStageScenarioTest, TheSecondStageAndTheBoughtEngineLevelReachTheRun) {
  const engine::Json report = PlayScenario("upgrade-and-stage");  // through the garage's own tab buttons
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(world().Scenes().GetActiveScene()->name(), "Game");
  EXPECT_EQ(report["session_play_count"], 2);
  EXPECT_EQ(report["stage_index"], 1);
  ASSERT_TRUE(report["upgrade_levels"].is_array());
  EXPECT_EQ(report["upgrade_levels"], engine::Json::array({1, 0, 0, 0})) << "the engine row one higher";
  EXPECT_EQ(SaveLoadController::GetInt("ResourceDesert", 0), 1);
}

}  // namespace
}  // namespace crag::testing
