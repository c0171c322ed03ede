// The upgrade-and-stage scenario (tests/scenarios/upgrade-and-stage.json): a first run left through the pause
// menu, then the second stage and an engine level bought in the garage's tabs, and a run on that stage. Until the
// garage main menu with its tab buttons is part of the build, this test stands in for it: it grants the
// first-launch currency and shows each tab at the moment the scenario presses its tab button.

#include <gtest/gtest.h>

#include "content/garagetabs/GarageTabTemplates.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/ScreenManager.h"
#include "tests/game/run/ScenarioFixture.h"

namespace crag::testing {
namespace {

class UpgradeAndStageScenarioTest : public ScenarioFixture {};

TEST_F(UpgradeAndStageScenarioTest, TheSecondStageAndTheBoughtEngineLevelReachTheRun) {
  SaveLoadController::SetInt("ResourceCoin", 20000);
  SaveLoadController::SetInt("ResourceDiamond", 50);
  // Scenario times of the two tab buttons, and when the second run starts.
  struct Tab {
    double shownAt, hiddenAt;
    std::string_view screen;
    bool shown = false, hidden = false;
  };
  Tab tabs[] = {{11.0, 15.5, GarageTabs::Stage}, {15.5, 19.5, GarageTabs::Upgrade}};
  const engine::Json report = PlayScenario("upgrade-and-stage", [&] {
    ScreenManager* screens = ScreenManager::Instance();
    if (!screens) return;
    const double t = world().TimeData().unscaledTime;
    for (Tab& tab : tabs) {
      if (!tab.shown && t >= tab.shownAt) {
        tab.shown = screens->LoadScreen(GarageTabs::Template(tab.screen), true, false, 0.f) != nullptr;
      }
      if (tab.shown && !tab.hidden && t >= tab.hiddenAt) {
        tab.hidden = screens->UnloadScreen(GarageTabs::Template(tab.screen), false);
      }
    }
  });
  for (const Tab& tab : tabs) EXPECT_TRUE(tab.shown && tab.hidden) << tab.screen;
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
