/*
 * Checks named progress counters that are declared in a config asset and saved under "PROGRESS"
 * plus the name. An update of a declared counter is stored and plays the achievement sound; an
 * undeclared name is neither stored nor heard. The stored value and the config are put in place
 * before the controller is activated, and the tests then reach it through Instance.
 */
#include "game/levels/GameProgressController.h"

#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "framework/saveload/SaveLoadController.h"
#include "tests/framework/audio/AudioControllerFixture.h"

namespace crag {
namespace {

// With the audio controller in the scene, so the achievement sound can be heard.
class GameProgressControllerTest : public testing::AudioControllerTest {
 protected:
  // The asset belongs to the world that is current, as a loaded one would.
  static ProgressSO* MakeAsset() {
    auto asset = std::make_unique<ProgressSO>();
    // RunsFinished is declared twice on purpose: the duplicate must be reported as one error while
    // the counter stays usable.
    for (const char* name : {"RunsFinished", "StagesOpened", "RunsFinished"}) {
      ProgressVO entry;
      entry.progressName = name;
      asset->progressData.push_back(entry);
    }
    return engine::AssetDatabase::AddConfig("test_progress", std::move(asset));
  }
  void SetUp() override {
    config = MakeAsset();
    SaveLoadController::SetInt("PROGRESSStagesOpened", 3);
    engine::GameObject* go = world().CreateGameObject("Progress");
    go->SetActive(false);
    auto* made = go->AddComponent<GameProgressController>();
    made->progressConfig = config;
    achievement = Effect("achievement", 0.5f, 0.2f);
    made->achievementSound = achievement;
    go->SetActive(true);
  }
  ProgressSO* config = nullptr;
  SoundPlayerSO* achievement = nullptr;
};

TEST_F(GameProgressControllerTest, CountersReadTheirStoredValueAndUndeclaredNamesReadOne) {
  GameProgressController* progress = GameProgressController::Instance();
  ASSERT_NE(progress, nullptr);
  struct Case {
    const char* name;
    int value;
  };
  for (const Case c : {Case{"RunsFinished", 0}, Case{"StagesOpened", 3}, Case{"Unknown", 1}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(progress->GetProgress(c.name), c.value);
  }
  // Exactly one error also means that reading the undeclared name logged none.
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);  // the name declared twice
}

TEST_F(GameProgressControllerTest, AnUpdateIsStoredAndHeardEvenWithTheSameValue) {
  GameProgressController* progress = GameProgressController::Instance();
  progress->UpdateProgress("StagesOpened", 3);
  EXPECT_EQ(SaveLoadController::GetInt("PROGRESSStagesOpened", 0), 3);
  EXPECT_TRUE(achievement->isPlaying());
  Seconds(0.5);
  EXPECT_FALSE(achievement->isPlaying());
  progress->UpdateProgress("RunsFinished", 7);
  EXPECT_EQ(progress->GetProgress("RunsFinished"), 7);
  EXPECT_EQ(SaveLoadController::GetInt("PROGRESSRunsFinished", 0), 7);
  // Lets the sound of the previous update end; otherwise the silence expected after the undeclared
  // name would prove nothing.
  Seconds(0.5);
  progress->UpdateProgress("Unknown", 5);
  EXPECT_FALSE(achievement->isPlaying());
  EXPECT_FALSE(SaveLoadController::HasKey("PROGRESSUnknown"));
  EXPECT_EQ(progress->GetProgress("Unknown"), 1);
}

TEST_F(GameProgressControllerTest, ANewSessionReadsTheStoredCounters) {
  GameProgressController::Instance()->UpdateProgress("RunsFinished", 4);
  Relaunch();
  engine::GameObject* go = world().CreateGameObject("Progress");
  // The asset is made again because the relaunch replaced the world it belonged to. It is assigned
  // after AddComponent and no frame runs before the read, so the stored 4 has to be found without
  // any further setup step.
  go->AddComponent<GameProgressController>()->progressConfig = MakeAsset();
  EXPECT_EQ(GameProgressController::Instance()->GetProgress("RunsFinished"), 4);
}

}  // namespace
}  // namespace crag
