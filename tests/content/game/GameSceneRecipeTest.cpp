#include "content/game/GameSceneRecipe.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/app/Reachability.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UIPointerDriver.h"
#include "framework/audio/AudioController.h"
#include "framework/camera/CameraState.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragController.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "tests/content/game/GameSceneFixture.h"
#include "tests/testkit/PrivacyGate.h"

namespace crag {
namespace {

// The real start-up into the game scene, then a player's taps on the garage and the run's screens.
class GameSceneRecipeTest : public testing::GameSceneFixture {
 protected:
  void SetUp() override { BootGame(); }
  // A tap on the named button, routed like a finger's; false when it is not on screen.
  bool Tap(const char* name) {
    if (!engine::UIPointerDriver::Click(world().Find(name))) return false;
    Frames(2);
    return true;
  }
  [[nodiscard]] int CameraStateNow() {
    engine::GameObject* rig = world().Find("CameraRig");
    return rig ? rig->GetComponent<engine::Animator>()->GetInteger(CameraStateParameter) : -1;
  }
  [[nodiscard]] static int Stored(std::string_view key) { return SaveLoadController::GetInt(key, 0); }
};

// Runs played before: the fail screen's restart button shows from the third on.
constexpr int earlierRuns = 3;

TEST_F(GameSceneRecipeTest, ARunStartsFromTheGarageAndEndsFromTheFailScreen) {
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, earlierRuns);
  CragController* hub = CragController::Instance();
  EXPECT_TRUE(OnScreen("PlayButton"));
  EXPECT_EQ(CameraStateNow(), static_cast<int>(CameraState::Start));

  ASSERT_TRUE(Tap("PlayButton"));
  Seconds(1.6);  // the garage leaves under the loading curtain, which then fades away
  EXPECT_FALSE(OnScreen("PlayButton"));
  EXPECT_TRUE(hub->IsRunActive());
  EXPECT_EQ(CameraStateNow(), static_cast<int>(CameraState::Game));

  hub->FailGame(FailCause::OutOfFuel);
  Frames(2);
  EXPECT_TRUE(OnScreen("RestartButton"));  // at once for an empty tank
  ASSERT_TRUE(Tap("RestartButton"));
  Seconds(0.5);  // the run restarts under the loading curtain
  EXPECT_FALSE(OnScreen("RestartButton"));
  EXPECT_EQ(Stored(CustomSaveParameters::PlayCount), earlierRuns + 1);

  hub->FailGame(FailCause::DriverDown);
  hub->FailGame(FailCause::OutOfFuel);  // the run has failed already: ignored
  Frames(2);
  EXPECT_FALSE(OnScreen("ContinueButton"));  // the crash is seen first
  Seconds(2.6);
  ASSERT_TRUE(Tap("ContinueButton"));
  Seconds(0.5);
  EXPECT_TRUE(OnScreen("PlayButton"));
  EXPECT_EQ(CameraStateNow(), static_cast<int>(CameraState::Start));

  EXPECT_EQ(Stored(CustomSaveParameters::PlayCount), earlierRuns + 2);
  EXPECT_EQ(Stored(CragController::SessionPlayCountKey), 2);
  EXPECT_EQ(Stored(CustomSaveParameters::FailCount), 2);
  EXPECT_FALSE(hub->IsRunActive());
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

// The scripted run of `crag --headless --input tests/content/game/run_flow.json`: two runs from the buttons' names,
// the first ending on an empty tank, the second failed twice over (driver down, then an empty tank), counted once
// each.
TEST_F(GameSceneRecipeTest, AScriptedRunPressesTheButtonsByName) {
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, earlierRuns);
  std::optional<engine::InputScript> script =
      engine::InputScript::Load(std::string(CRAG_SOURCE_DIR) + "/tests/content/game/run_flow.json");
  ASSERT_TRUE(script.has_value());
  engine::InputSystem& input = world().System<engine::InputSystem>();
  input.AddSource(&*script);
  const auto runUntil = [&](double seconds) {
    while (world().TimeData().unscaledTime < seconds) Frames(1);
  };
  CragController* hub = CragController::Instance();
  runUntil(5.0);
  hub->FailGame(FailCause::OutOfFuel);
  runUntil(7.0);
  hub->FailGame(FailCause::DriverDown);
  runUntil(7.5);
  hub->FailGame(FailCause::OutOfFuel);
  runUntil(11.0);
  input.RemoveSource(&*script);
  EXPECT_TRUE(OnScreen("PlayButton"));
  EXPECT_EQ(Stored(CustomSaveParameters::PlayCount), earlierRuns + 2);
  EXPECT_EQ(Stored(CustomSaveParameters::FailCount), 2);
  EXPECT_EQ(hub->GetFailCause(), FailCause::DriverDown);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(GameSceneRecipeTest, TheGarageAndTheRunEachPlayTheirMusicThroughTheAudioController) {
  AudioController* audio = AudioController::Instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->currentMusic(), engine::AssetDatabase::LoadConfig<SoundPlayerSO>("music_garage"));
  ASSERT_TRUE(Tap("PlayButton"));
  Seconds(0.5);  // the run starts 0.3 s after the tap, under the loading curtain
  EXPECT_EQ(audio->currentMusic(), engine::AssetDatabase::LoadConfig<SoundPlayerSO>("music_run"));
  Seconds(11.0);  // the 1 s fade runs on game time, and a first run starts with the tutorial's slow motion
  EXPECT_TRUE(audio->currentMusic()->isPlaying());
  EXPECT_FALSE(engine::AssetDatabase::LoadConfig<SoundPlayerSO>("music_garage")->isPlaying());
}

TEST_F(GameSceneRecipeTest, TheSessionIsReportedOnceWhenTheGameSceneWakes) {
  const AnalyticsLogger* logger = AnalyticsLogger::Instance();
  ASSERT_NE(logger, nullptr);
  int launches = 0;
  for (const auto& report : logger->RecentReports()) launches += report.name == "sessionLaunch" ? 1 : 0;
  EXPECT_EQ(launches, 1);
}

}  // namespace
}  // namespace crag
