/*
 * Leaves the pause menu by its different buttons and checks that the reports, the play count and
 * the clock agree afterwards, also when a fail arrives during the exit. Reports and saved counts
 * keep growing through a test, so the checks compare with values read just before each pause.
 * PauseAndLeave returns while the way out is still going on, and the callers then wait for it to
 * finish.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/menus/run/RunScreensFixture.h"

namespace crag {
namespace {

class PauseMenuFlowTest : public testing::RunScreensFixture {
 protected:
  // Pauses the run from the HUD and leaves the menu by `button`; the run is left running (or in the garage).
  void PauseAndLeave(const std::string& button) {
    ASSERT_TRUE(Tap("PauseButton"));
    ASSERT_TRUE(OnScreen("ResumeButton"));
    EXPECT_FLOAT_EQ(GameTime::TimeScale(), 0.f) << "the menu opens over a paused run";
    // Only this tap has to land. The next one may no longer find the button, so its result is
    // dropped.
    ASSERT_TRUE(Tap(button.c_str()));
    (void)Tap(button.c_str());  // a second tap during the way out must do nothing
  }
};

TEST_F(PauseMenuFlowTest, ResumeRestartAndExitInEveryOrderReportEachRunEndOnce) {
  // Every order ends with ExitButton, because the next StartRun needs the garage and its play
  // button.
  const std::vector<std::vector<std::string>> orders = {
      {"ResumeButton", "PauseRestartButton", "ExitButton"},
      {"PauseRestartButton", "PauseCloseButton", "ExitButton"},
      {"ExitButton"},
      {"PauseCloseButton", "ResumeButton", "PauseRestartButton", "PauseRestartButton", "ExitButton"},
  };
  for (const auto& order : orders) {
    StartRun();
    for (const std::string& button : order) {
      SCOPED_TRACE(button);
      const int plays = Stored(CustomSaveParameters::PlayCount);
      const int pauses = Reported("stagePause");
      const int quits = Reported("stageQuit");
      const int restarts = Reported("stageRestart");
      const int boosters = Reported("totalBoostersRemaining");
      // Stays -1 if neither hub event fires, so a missing event fails the comparison with plays
      // further down.
      int playsAtClose = -1;
      engine::Subscription end = hub->OnGameEnd.Subscribe([&] { playsAtClose = Stored(CustomSaveParameters::PlayCount); });
      engine::Subscription restart =
          hub->OnGameRestart.Subscribe([&] { playsAtClose = Stored(CustomSaveParameters::PlayCount); });

      PauseAndLeave(button);
      // A restart ends one run and begins another, so it counts as leaving although the hub still
      // has an active run afterwards.
      const bool leaves = button == "ExitButton" || button == "PauseRestartButton";
      if (leaves) {
        EXPECT_FLOAT_EQ(GameTime::TimeScale(), 0.f) << "the run stays paused until the hub has been told";
      }
      Seconds(1.5);  // the curtain has gone too
      EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.f);
      EXPECT_FALSE(OnScreen("ResumeButton"));
      EXPECT_EQ(Reported("stagePause"), pauses + 1);
      EXPECT_EQ(Reported("stageQuit"), quits + (button == "ExitButton" ? 1 : 0));
      EXPECT_EQ(Reported("stageRestart"), restarts + (button == "PauseRestartButton" ? 1 : 0));
      // With 3 plays stored, an exit or a restart adds one booster report and makes the count 4,
      // while playsAtClose must still hold 3. Resuming or closing the menu adds neither.
      EXPECT_EQ(Reported("totalBoostersRemaining"), boosters + (leaves ? 1 : 0));
      EXPECT_EQ(Stored(CustomSaveParameters::PlayCount), plays + (leaves ? 1 : 0));
      if (leaves) {
        EXPECT_EQ(playsAtClose, plays) << "reported before the run is counted";
      }
      EXPECT_EQ(hub->IsRunActive(), button != "ExitButton");
    }
    Seconds(1.0);
    EXPECT_TRUE(OnScreen("PlayButton"));
  }
  const AnalyticsLogger::Report* quit = Latest("stageQuit");
  ASSERT_NE(quit, nullptr);
  // Searching the whole dumped object finds the text without tying the test to the key that holds
  // it.
  EXPECT_EQ(quit->parameters.dump().find("PAUSE QUIT") != std::string::npos, true) << quit->parameters.dump();
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(PauseMenuFlowTest, ALateFailNeverBringsTheFailScreenOverTheGarage) {
  StartRun();
  ASSERT_TRUE(Tap("PauseButton"));
  ASSERT_TRUE(Tap("ExitButton"));
  // A driver hit on the way out: its fail screen would wait 2.5 s and open over the garage.
  hub->FailGame(FailCause::DriverDown);
  // 4 s is longer than the fail screen's 2.5 s wait, so a screen still pending would have opened
  // by now.
  Seconds(4.0);
  EXPECT_TRUE(OnScreen("PlayButton"));
  EXPECT_FALSE(OnScreen("ContinueButton"));
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.f) << "the garage is never left paused";
}

}  // namespace
}  // namespace crag
