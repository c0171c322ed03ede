// The settings screen's quality tiers: where they sit in the engine's list, kept inside it whatever is stored, and
// choosing one (stored, applied, announced once; the level the engine already has does nothing).

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/QualitySettings.h"
#include "framework/saveload/SaveLoadController.h"
#include "menus/settings/SettingsQualityTiers.h"
#include "services/quality/CustomQualityController.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class SettingsQualityTiersTest : public testing::EngineTest {
 protected:
  // The level list and the current level are static engine state, so they are reset here or the
  // next test would inherit them.
  ~SettingsQualityTiersTest() override { engine::QualitySettings::Reset(); }
  // Replaces the engine's list with `count` plainly named levels, so the expected tier numbers do
  // not depend on the game's own list.
  static void UseLevels(int count) {
    std::vector<engine::QualityLevel> levels;
    for (int i = 0; i < count; ++i) {
      engine::QualityLevel level;
      level.name = "Level " + std::to_string(i);
      levels.push_back(level);
    }
    engine::QualitySettings::SetLevels(std::move(levels));
  }
};

TEST_F(SettingsQualityTiersTest, TiersSitAroundTheDeviceLevelAndStayInTheList) {
  struct Case {
    int levelCount;
    int deviceLevel;
    // In the order low, medium, high.
    std::array<int, 3> tiers;
  };
  // The tiers are three neighbouring levels around the device level, moved to fit the list. With 5
  // levels, device level 2 gives 1, 2, 3; level 4 would give 3, 4, 5 and so slides down to 2, 3,
  // 4. Levels outside the list, 9 or -3, end up like the nearest valid one. With fewer than three
  // levels the top index repeats, as in 0, 1, 1.
  const Case cases[] = {{5, 4, {2, 3, 4}}, {5, 0, {0, 1, 2}}, {5, 2, {1, 2, 3}}, {6, 5, {3, 4, 5}},
                        {5, 9, {2, 3, 4}}, {5, -3, {0, 1, 2}}, {3, 1, {0, 1, 2}}, {2, 1, {0, 1, 1}},
                        {2, 0, {0, 1, 1}}, {1, 0, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.levelCount << " levels, device level " << c.deviceLevel);
    EXPECT_EQ(SettingsQualityTiers::FromDeviceLevel(c.deviceLevel, c.levelCount).levels, c.tiers);
  }
}

TEST_F(SettingsQualityTiersTest, TheActiveTierFollowsTheStoredOptionElseTheEngineLevel) {
  UseLevels(5);
  engine::QualitySettings::SetQualityLevel(4);
  SaveLoadController::SetInt(SettingsQualityTiers::QualityLevelKey, 4);
  const SettingsQualityTiers tiers = SettingsQualityTiers::FromStore();
  EXPECT_EQ(tiers.levels, (std::array{2, 3, 4}));
  EXPECT_TRUE(tiers.IsActive(QualityTier::High)) << "no option stored: the engine's level";
  // The option is stored after `tiers` was built and still counts, so IsActive reads the store at
  // each call. It wins over the engine's level, which is still 4.
  SaveLoadController::SetInt(SettingsQualityTiers::QualityOptionKey, 2);
  EXPECT_TRUE(tiers.IsActive(QualityTier::Low));
  EXPECT_FALSE(tiers.IsActive(QualityTier::High));
}

TEST_F(SettingsQualityTiersTest, ChoosingATierStoresAppliesAndAnnouncesItOnce) {
  UseLevels(5);
  engine::QualitySettings::SetQualityLevel(3);
  auto* controller = world().CreateGameObject("Quality")->AddComponent<CustomQualityController>();
  int announced = 0;
  engine::Subscription subscription = controller->OnQualityChanged.Subscribe([&] { ++announced; });
  // Device level 3 of 5 gives tiers 2, 3, 4, so Low is level 2 and differs from the engine's
  // current 3; otherwise the first choice would do nothing.
  const SettingsQualityTiers tiers = SettingsQualityTiers::FromDeviceLevel(3, 5);

  EXPECT_TRUE(tiers.Choose(QualityTier::Low));
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(SaveLoadController::GetInt(SettingsQualityTiers::QualityOptionKey, -1), 2);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(log().Count(engine::LogLevel::Info,
                        "<size=18><color=white>Low Quality Pressed! Level 2 selected!</color></size>"),
            1);

  EXPECT_FALSE(tiers.Choose(QualityTier::Low)) << "the level the engine already has";
  EXPECT_EQ(announced, 1);
  // The key is removed to show that a refused choice does not write it back: the engine is still
  // at level 2, so Choose returns false before it stores anything.
  SaveLoadController::DeleteKey(SettingsQualityTiers::QualityOptionKey);
  EXPECT_FALSE(tiers.Choose(QualityTier::Low));
  EXPECT_FALSE(SaveLoadController::HasKey(SettingsQualityTiers::QualityOptionKey)) << "nothing stored";
}

}  // namespace
}  // namespace crag
