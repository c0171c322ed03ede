// The quality step over two starts: what the first start stores, what a later start applies, and the events.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/quality/CustomQualityController.h"
#include "services/quality/GameQualityConfigSO.h"
#include "services/quality/GameQualitySrOptions.h"
#include "services/quality/QualitySettingsController.h"
#include "tests/services/quality/QualityFixture.h"

namespace crag {
namespace {

using engine::QualitySettings;

// Frequency and graphics memory stay at their maximum while the other two drop to their minimum.
// The score is 0.25 + 0 + 0 + 0.25 = 0.5, which gives level 0.
engine::SystemInfoFacts LowDevice() {
  engine::SystemInfoFacts facts = testing::TopDevice();
  facts.processorCount = 2;
  facts.systemMemorySize = 2000;
  return facts;
}

class QualityStartupTest : public testing::QualityFixture {
 protected:
  // One start: the step runs over a fresh asset (as a new process loads it); returns the level in force.
  int Start(const engine::SystemInfoFacts& device, bool withController = true) {
    // Device and remote values must be in place before Run(), because the step scores and finishes
    // within that call.
    SetDevice(device);
    SetRemote(DefaultRemote());
    changes = 0;
    if (withController) {
      auto* controller = world().CreateGameObject("Quality")->AddComponent<CustomQualityController>();
      // Subscribed before the step runs, since the changes are raised during Run() and would
      // otherwise be missed.
      subscription = controller->OnQualityChanged.Subscribe([this] { ++changes; });
    }
    config = std::make_unique<GameQualityConfigSO>();
    auto* step = world().CreateGameObject("QualitySettings")->AddComponent<QualitySettingsController>();
    // The step is only lent the asset. The fixture keeps ownership, so the test can look at it
    // after the step has finished.
    step->_qualityConfigSO = config.get();
    EXPECT_FALSE(step->IsFinished());
    step->Run();
    EXPECT_TRUE(step->IsFinished());
    return QualitySettings::GetQualityLevel();
  }

  std::unique_ptr<GameQualityConfigSO> config;
  engine::Subscription subscription;
  int changes = 0;
};

TEST_F(QualityStartupTest, TheFirstStartPicksALevelAndStoresIt) {
  EXPECT_EQ(Start(testing::TopDevice()), 5);
  // The key of the player's pick stays absent after a first start. Only the scored level is
  // stored, under its own key, so that later starts can tell a choice from a score.
  EXPECT_FALSE(SaveLoadController::HasKey(GameQualityConfigSO::QualityOptionKey));
  // The fallback of -1 is not a level, so a missing key cannot pass for a stored one.
  EXPECT_EQ(SaveLoadController::GetInt(GameQualityConfigSO::QualityLevelKey, -1), 5);
  EXPECT_EQ(SaveLoadController::GetInt(GameQualityConfigSO::QUALITY_KEY, 0), 1);
  EXPECT_TRUE(config->Initialized());
  EXPECT_EQ(changes, 2);  // once when applied, once more by the option set
  ASSERT_NE(config->Options(), nullptr);
  EXPECT_EQ(config->Options()->QualityLevel(), 5);
  EXPECT_EQ(config->Options()->QualityName(), "Ultra");
  EXPECT_EQ(config->Options()->ProcessorCount(), 8);
}

TEST_F(QualityStartupTest, ASecondStartKeepsThePlayersPick) {
  Start(testing::TopDevice());
  // Written straight to the saved settings, as though the player had picked level 2 during the
  // first run.
  SaveLoadController::SetInt(GameQualityConfigSO::QualityOptionKey, 2);
  RestartWorld();
  // Puts the level back to its default, so that the 2 below must come from the stored pick and not
  // from what was left in force.
  QualitySettings::Reset();
  EXPECT_EQ(Start(testing::TopDevice()), 2);
  EXPECT_EQ(config->Options()->QualityLevel(), 2);
  EXPECT_FLOAT_EQ(config->_overallScore, 1.f);  // scored all the same
  EXPECT_EQ(SaveLoadController::GetInt(GameQualityConfigSO::QualityLevelKey, -1), 5);
}

TEST_F(QualityStartupTest, ASecondStartWithoutAPickAppliesItsOwnScoreAndKeepsTheFirstLevel) {
  Start(testing::TopDevice());
  RestartWorld();
  // The weaker device shows which value wins: level 0 comes from this start's score, while the
  // stored 5 is still that of the first start.
  EXPECT_EQ(Start(LowDevice()), 0);
  EXPECT_EQ(SaveLoadController::GetInt(GameQualityConfigSO::QualityLevelKey, -1), 5);
}

TEST_F(QualityStartupTest, AStoredPickOutOfRangeIsClamped) {
  Start(LowDevice());
  SaveLoadController::SetInt(GameQualityConfigSO::QualityOptionKey, 99);
  RestartWorld();
  // This device scores level 0 by itself, so a 5 can only be the stored 99 limited to the highest
  // level.
  EXPECT_EQ(Start(LowDevice()), 5);
  EXPECT_EQ(config->Options()->QualityLevel(), 99);  // as asked; the applied level is the top one
  EXPECT_EQ(config->Options()->QualityName(), "Ultra");
}

TEST_F(QualityStartupTest, WithoutAControllerTheLevelStillChanges) {
  // Nothing is subscribed in this start, so the counter stays at 0 while the level itself is still
  // applied.
  EXPECT_EQ(Start(testing::TopDevice(), /*withController=*/false), 5);
  EXPECT_EQ(CustomQualityController::Instance(), nullptr);
  EXPECT_EQ(changes, 0);
}

TEST_F(QualityStartupTest, AStepWithoutItsAssetFinishesAndLeavesTheLevel) {
  auto* step = world().CreateGameObject("QualitySettings")->AddComponent<QualitySettingsController>();
  step->Run();
  EXPECT_TRUE(step->IsFinished());
  // No score was made, so the level is still the default one that the fixture's SetUp restored.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace crag
