// The debug panel's "Test" switch shows and hides the speed-test overlay.

#include <gtest/gtest.h>

#include "devtools/speedtest/CragInGameTestController.h"
#include "devtools/speedtest/CragTestGameOptions.h"
#include "devtools/speedtest/SpeedTestPanelRecipe.h"
#include "devtools/speedtest/TestSpeedConfigSO.h"
#include "devtools/speedtest/TestSpeedText.h"
#include "engine/core/GameObject.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/DebugOptionContainer.h"
#include "framework/debugpanel/SRDebuggerManager.h"
#include "tests/testkit/EngineTest.h"

namespace crag::devtools {
namespace {

class TestOptionsTest : public crag::testing::EngineTest {
 protected:
  void AddInitialisedPanel() {
    world().CreateGameObject("Debug")->AddComponent<SRDebuggerManager>();
    engine::DebugConsole::Current().Initialize();
  }
  [[nodiscard]] static std::shared_ptr<engine::DebugOptionContainer> TestPanel() {
    for (const auto& container : engine::DebugConsole::Current().Containers()) {
      if (container->name() == "Test") return container;
    }
    return nullptr;
  }
  [[nodiscard]] static int Sessions(const SpeedTestPanel& built) {
    const TestSpeedText* overlay = built.panel->GetComponent<TestSpeedText>();
    return overlay->config ? static_cast<int>(overlay->config->sessionDatas.size()) : 0;
  }
};

TEST_F(TestOptionsTest, TheTestCategorysSwitchShowsAndHidesTheOverlayOnEveryWrite) {
  if (!engine::DebugConsole::kPanelBuilt) GTEST_SKIP() << "built without the debug panel";
  AddInitialisedPanel();
  const SpeedTestPanel built = BuildSpeedTestPanel();
  const std::shared_ptr<engine::DebugOptionContainer> options = TestPanel();
  ASSERT_NE(options, nullptr);
  engine::DebugProperty* option = options->FindProperty("IsSpeedPanelOpen");
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->category(), "Test");
  EXPECT_FALSE(built.panel->activeSelf());

  ASSERT_TRUE(engine::DebugConsole::Current().SetProperty("Test", "IsSpeedPanelOpen", true));
  EXPECT_TRUE(built.panel->activeSelf());
  EXPECT_EQ(Sessions(built), 1);
  built.panel->SetActive(false);  // someone else hid it: writing the same value again shows it again
  built.controller->TestOptions()->SetIsSpeedPanelOpen(true);
  EXPECT_TRUE(built.panel->activeSelf());
  EXPECT_EQ(Sessions(built), 2);
  ASSERT_TRUE(engine::DebugConsole::Current().SetProperty("Test", "IsSpeedPanelOpen", false));
  EXPECT_FALSE(built.panel->activeSelf());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(TestOptionsTest, DisablingKeepsTheOptionAndEnablingDoesNotTouchThePanel) {
  if (!engine::DebugConsole::kPanelBuilt) GTEST_SKIP() << "built without the debug panel";
  AddInitialisedPanel();
  const SpeedTestPanel built = BuildSpeedTestPanel();
  CragTestGameOptions* options = built.controller->TestOptions();
  options->SetIsSpeedPanelOpen(true);
  built.controller->gameObject()->SetActive(false);
  EXPECT_EQ(TestPanel(), nullptr);
  built.panel->SetActive(false);
  built.controller->gameObject()->SetActive(true);
  EXPECT_EQ(built.controller->TestOptions(), options);
  EXPECT_TRUE(options->IsSpeedPanelOpen());
  EXPECT_FALSE(built.panel->activeSelf());
  EXPECT_NE(TestPanel(), nullptr);
}

TEST_F(TestOptionsTest, WithoutADebugPanelTheSwitchIsNotOnThePanelAndThePanelKeepsItsState) {
  const SpeedTestPanel built = BuildSpeedTestPanel();
  EXPECT_EQ(TestPanel(), nullptr);
  Frames(3);
  EXPECT_FALSE(built.panel->activeSelf());
}

}  // namespace
}  // namespace crag::devtools
