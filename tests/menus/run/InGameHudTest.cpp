/*
 * Starts and leaves runs by tapping real buttons, then checks what each start and exit does to the
 * ambience volume, the stored upgrade mark and the pause reports. StartRun needs the garage's play
 * button, so a run is left before the next one starts. Saved values outlive a run, which is why
 * the order of cases matters.
 */
#include <gtest/gtest.h>

#include "engine/asset/AssetDatabase.h"
#include "framework/sound/SoundDataSO.h"
#include "menus/run/InGameScreenController.h"
#include "tests/menus/run/RunScreensFixture.h"

namespace crag {
namespace {

class InGameHudTest : public testing::RunScreensFixture {
 protected:
  static float Ambience() { return engine::AssetDatabase::LoadConfig<SoundDataSO>("sound_ambience")->_volume; }
  void LeaveRun() {
    ASSERT_TRUE(Tap("PauseButton"));
    ASSERT_TRUE(Tap("ExitButton"));
    Seconds(1.5);
    ASSERT_FALSE(hub->IsRunActive());
  }
};

TEST_F(InGameHudTest, TheAmbienceIsLouderWhenTheMusicIsOffAndBackToFullInTheGarage) {
  struct Case {
    bool stored;
    float musicLevel;
    // Only the stored level of -80 counts as music off and gives 0.8; -79.9 and no stored level
    // both give 0.5.
    float expected;
  } cases[] = {{false, 0.f, 0.5f}, {true, -80.f, 0.8f}, {true, -79.9f, 0.5f}};
  // The unstored case has to come first, because the later ones write the key and nothing here
  // deletes it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.musicLevel);
    if (c.stored) SaveLoadController::SetFloat(InGameScreenController::MusicVolumeKey, c.musicLevel);
    StartRun();
    EXPECT_FLOAT_EQ(Ambience(), c.expected);
    LeaveRun();
    EXPECT_FLOAT_EQ(Ambience(), 1.f);
  }
}

TEST_F(InGameHudTest, ARunStartClosesTheFreeUpgradeWindowAfterFiveFails) {
  struct Case {
    // 7 fails against a mark of 2 are 5 apart, so the mark moves up to 7; against 3 the gap is 4
    // and the mark stays.
    int fails, mark, expected;
  } cases[] = {{7, 2, 7}, {7, 3, 3}};
  for (const Case& c : cases) {
    SaveLoadController::SetInt(CustomSaveParameters::FailCount, c.fails);
    SaveLoadController::SetInt(CustomSaveParameters::LatestFailCountWhereUpgradeWasPurchased, c.mark);
    StartRun();
    EXPECT_EQ(Stored(CustomSaveParameters::LatestFailCountWhereUpgradeWasPurchased), c.expected) << c.mark;
    LeaveRun();
  }
}

TEST_F(InGameHudTest, AfterManyRunsThePauseButtonStillOpensOneMenu) {
  for (int i = 0; i < 3; ++i) {
    StartRun();
    LeaveRun();
  }
  StartRun();
  // Read after the last start, so a pause handler left over from the three earlier runs would show
  // as more than one new report.
  const int pausesBefore = Reported("stagePause");
  ASSERT_TRUE(Tap("PauseButton"));
  ASSERT_TRUE(Tap("ResumeButton"));
  Seconds(1.0);
  EXPECT_EQ(Reported("stagePause"), pausesBefore + 1);
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.f);
  EXPECT_TRUE(OnScreen("PauseButton"));
}

}  // namespace
}  // namespace crag
