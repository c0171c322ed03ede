/*
 * Checks the static quality table: its order, clamping, change notices and replacement. The tests
 * share that state, so the fixture resets it after each one.
 */
#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

class QualitySettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { QualitySettings::Reset(); }
};

TEST_F(QualitySettingsTest, LevelsAreNamedLowestFirst) {
  EXPECT_EQ(QualitySettings::names(),
            (std::vector<std::string>{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}));
  EXPECT_LT(QualitySettings::level(0).particleBudget, QualitySettings::level(5).particleBudget);
}

TEST_F(QualitySettingsTest, SettingALevelClampsAndTellsListenersOnce) {
  std::vector<int> seen;
  Subscription s = QualitySettings::OnLevelChanged().Subscribe([&](int level) { seen.push_back(level); });
  // The repeat of 1 is silent, 99 clamps to 5 and -4 to 0, which leaves three notices: 1, 5, 0.
  QualitySettings::SetQualityLevel(1);
  QualitySettings::SetQualityLevel(1);
  QualitySettings::SetQualityLevel(99);
  QualitySettings::SetQualityLevel(-4);
  EXPECT_EQ(seen, (std::vector<int>{1, 5, 0}));
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(QualitySettings::current().name, "Very Low");
}

TEST_F(QualitySettingsTest, ReplacingTheTableKeepsTheLevelInRange) {
  QualitySettings::SetQualityLevel(5);
  LogCapture capture;
  QualitySettings::SetLevels({});
  // An empty table still leaves six levels and logs one line.
  EXPECT_EQ(QualitySettings::levelCount(), 6);
  EXPECT_EQ(capture.Lines().size(), 1u);
  QualitySettings::SetLevels({QualityLevel{"Fast"}, QualityLevel{"Fancy"}});
  // Level 5 does not exist in a table of two, so it falls to the last index, 1.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(QualitySettings::current().name, "Fancy");
}

}  // namespace
}  // namespace engine
