// The settings report of one visit: where it was opened from, volumes before and after, the quality level and the
// time spent to two decimals.

#include <gtest/gtest.h>

#include "menus/settings/SettingsVisit.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace crag {
namespace {

class SettingsVisitTest : public testing::AnalyticsFixture {
 protected:
  // Runs in the constructor, so the setting is already made when the fixture's SetUp is called.
  SettingsVisitTest() { SetOnline(false, false); }
};

TEST_F(SettingsVisitTest, EachVisitSendsOneReportWithItsOwnVolumesAndContext) {
  struct Case {
    SettingsOpenedFrom from;
    float soundBefore, soundAfter, musicBefore, musicAfter;
    double openAt, closeAt;
    int inMainMenu;
    float timeSpent;
  };
  // The times are exact in binary, so the ties are real: 4.125 - 3.0 is 1.125 and rounds to 1.12,
  // while 0.375 rounds to 0.38. The volumes differ from case to case, which would expose values
  // kept from an earlier visit.
  const Case cases[] = {
      {SettingsOpenedFrom::MainMenu, 0.5f, 0.5f, 1.f, 1.f, 10.0, 12.5, 1, 2.5f},
      {SettingsOpenedFrom::PauseMenu, 1.f, 0.25f, 0.75f, 0.f, 3.0, 4.125, 0, 1.12f},
      {SettingsOpenedFrom::MainMenu, 0.f, 1.f, 0.f, 1.f, 0.0, 0.375, 1, 0.38f},
  };
  // One object serves all the cases, so Open has to replace everything the visit before it left.
  SettingsVisit visit;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.openAt);
    visit.Open(c.from, c.soundBefore, c.musicBefore, c.openAt);
    ASSERT_TRUE(visit.Close(c.soundAfter, c.musicAfter, "Medium", c.closeAt));
    // Taken anew in each pass, after Close has added its report to the end of the list.
    const auto& report = logger->RecentReports().back();
    EXPECT_EQ(report.name, "settings");
    EXPECT_EQ(report.parameters["is_in_main_menu"], c.inMainMenu);
    EXPECT_FLOAT_EQ(report.parameters["previous_sound_volume"].get<float>(), c.soundBefore);
    EXPECT_FLOAT_EQ(report.parameters["new_sound_volume"].get<float>(), c.soundAfter);
    EXPECT_FLOAT_EQ(report.parameters["previous_music_volume"].get<float>(), c.musicBefore);
    EXPECT_FLOAT_EQ(report.parameters["new_music_volume"].get<float>(), c.musicAfter);
    EXPECT_EQ(report.parameters["quality_level"], "Medium");
    EXPECT_FLOAT_EQ(report.parameters["time_spent"].get<float>(), c.timeSpent);
  }
  const std::size_t reports = logger->RecentReports().size();
  // Open was not called again, so Close returns false and sends nothing, even though its arguments
  // are valid.
  EXPECT_FALSE(visit.Close(1.f, 1.f, "Medium", 99.0)) << "a second close of the same visit";
  EXPECT_EQ(logger->RecentReports().size(), reports);
}

TEST(SettingsVisitRoundingTest, HalvesGoToTheEvenNeighbour) {
  EXPECT_FLOAT_EQ(SettingsVisit::RoundToHundredths(1.125), 1.12f);
  EXPECT_FLOAT_EQ(SettingsVisit::RoundToHundredths(0.375), 0.38f);
  EXPECT_FLOAT_EQ(SettingsVisit::RoundToHundredths(2.0), 2.f);
  // No tie here: 744.49 hundredths simply go to the nearest, 744.
  EXPECT_FLOAT_EQ(SettingsVisit::RoundToHundredths(7.4449), 7.44f);
}

}  // namespace
}  // namespace crag
