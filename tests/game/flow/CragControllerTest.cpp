/*
 * Sends starts, restarts, ends and failures through the game-flow hub and checks the events it
 * raises, the counts it saves, the analytics reports it sends and the run report it fills in. The
 * hub reads saved and remote values as it wakes, so tests that depend on them write them before
 * MakeHub. Table tests restart the world for each case, but saved values and the run report have
 * to be cleared or overwritten by hand. Counts are read back from the save store rather than from
 * the hub.
 */
#include "game/flow/CragController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/RunReport.h"
#include "engine/sdk/RemoteConfigService.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "game/flow/BonusController.h"
#include "game/flow/GameTime.h"
#include "tests/game/flow/FlowFixture.h"

namespace crag {
namespace {

using testing::FlowFixture;

class CragControllerTest : public FlowFixture {
 protected:
  // The value is stored before the ready flag is set, so code that waits for the flag finds the
  // value in place.
  static void SetRemoteInt(const std::string& key, int value) {
    (void)engine::RemoteConfigService::DefaultInstance().SetDefaultsAsync({{key, std::to_string(value)}});
    RemoteConfigController::SetReady(true);
  }
};

enum class Op { Start, Restart, End, FailDriver, FailFuel };

struct CountCase {
  const char* name;
  std::vector<Op> ops;
  int playCount;
  int failCount;
};

// Both failure operations end in the same call and differ only in the cause they pass.
void Apply(CragController& hub, Op op) {
  switch (op) {
    case Op::Start: hub.StartGame(); break;
    case Op::Restart: hub.RestartGame(); break;
    case Op::End: hub.EndGame(); break;
    case Op::FailDriver: hub.FailGame(FailCause::DriverDown); break;
    case Op::FailFuel: hub.FailGame(FailCause::OutOfFuel); break;
  }
}

// A run is counted when it is left (restart or back to the garage), never at start or fail; a failed run is
// failed once, however many fail reports arrive before it is left.
TEST_F(CragControllerTest, PlaysAreCountedWhenARunIsLeftAndFailsOncePerRun) {
  // The two numbers are totals after the last operation. In the longest single chain the restart
  // makes the play count 1 and the end makes it 2, and each of the two runs adds one failure.
  const std::vector<CountCase> cases = {
      {"start", {Op::Start}, 0, 0},
      {"start, fail", {Op::Start, Op::FailDriver}, 0, 1},
      {"fail, restart", {Op::Start, Op::FailFuel, Op::Restart}, 1, 1},
      {"fail, end", {Op::Start, Op::FailDriver, Op::End}, 1, 1},
      {"end from pause", {Op::Start, Op::End}, 1, 0},
      {"two fails in one run", {Op::Start, Op::FailFuel, Op::FailDriver}, 0, 1},
      {"fail, restart, fail, end", {Op::Start, Op::FailFuel, Op::Restart, Op::FailDriver, Op::End}, 2, 2},
      {"two runs from the garage", {Op::Start, Op::FailFuel, Op::End, Op::Start, Op::FailFuel, Op::End}, 2, 2},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    RestartWorld();
    // Wiped after the old world is gone and before the new hub wakes, so that no count from the
    // last case is picked up.
    SaveLoadController::DeleteAll();
    MakeHub();
    for (Op op : c.ops) Apply(*hub, op);
    EXPECT_EQ(Stored(CustomSaveParameters::PlayCount), c.playCount);
    // Equal to the overall count only because the store began empty; a launch resets this one and
    // keeps the other.
    EXPECT_EQ(Stored(CragController::SessionPlayCountKey), c.playCount);
    EXPECT_EQ(Stored(CustomSaveParameters::FailCount), c.failCount);
  }
}

TEST_F(CragControllerTest, RestartRaisesRestartThenCountsThenStartsAndEndCountsAfterItsEvent) {
  MakeHub();
  std::vector<std::string> heard;
  // Each entry holds the play count saved at the moment of the event, so one string shows whether
  // the count rose before or after it.
  auto note = [&](const char* what) {
    heard.push_back(std::string(what) + " " + std::to_string(Stored(CustomSaveParameters::PlayCount)));
  };
  engine::SubscriptionSet listeners;
  listeners += hub->OnGameRestart.Subscribe([&] { note("restart"); });
  listeners += hub->OnGameStart.Subscribe([&] { note("start"); });
  listeners += hub->OnGameEnd.Subscribe([&] {
    note("end");
    // The run is already inactive while the end listeners are being called.
    EXPECT_FALSE(hub->IsRunActive());
  });
  hub->StartGame();
  EXPECT_TRUE(hub->IsRunActive());
  hub->FailGame(FailCause::DriverDown);
  EXPECT_TRUE(hub->IsRunActive());  // a failed run stays active until it is ended
  hub->RestartGame();
  hub->EndGame();
  // The restart is heard at 0 and the following start at 1, so the count rises between the two.
  // The end is heard at 1 and the final 2 is saved only after it.
  EXPECT_EQ(heard, (std::vector<std::string>{"start 0", "restart 0", "start 1", "end 1"}));
  EXPECT_EQ(Stored(CustomSaveParameters::PlayCount), 2);
}

TEST_F(CragControllerTest, ASecondFailOfOneRunIsIgnored) {
  MakeHub();
  std::vector<FailCause> fails;
  engine::Subscription listener = hub->OnGameFail.Subscribe([&](FailCause c) { fails.push_back(c); });
  hub->StartGame();
  hub->FailGame(FailCause::OutOfFuel);
  hub->FailGame(FailCause::DriverDown);
  EXPECT_EQ(fails, (std::vector<FailCause>{FailCause::OutOfFuel}));
  // The first cause is kept; the later report neither replaces it nor adds to the count.
  EXPECT_EQ(hub->GetFailCause(), FailCause::OutOfFuel);
  EXPECT_EQ(Stored(CustomSaveParameters::FailCount), 1);

  hub->RestartGame();  // the next run can fail again
  hub->FailGame(FailCause::DriverDown);
  EXPECT_EQ(fails, (std::vector<FailCause>{FailCause::OutOfFuel, FailCause::DriverDown}));
  EXPECT_EQ(hub->GetFailCause(), FailCause::DriverDown);
}

TEST_F(CragControllerTest, PauseStopsTimeAndResumeRestartsIt) {
  MakeHub();
  std::vector<std::string> heard;
  engine::SubscriptionSet listeners;
  // The scale is read inside the listener, which shows whether the event comes before or after the
  // change. to_string writes six decimals, hence the long numbers expected below.
  listeners += hub->OnGamePause.Subscribe([&] { heard.push_back("pause at " + std::to_string(GameTime::TimeScale())); });
  listeners += hub->OnGameResume.Subscribe([&] { heard.push_back("resume at " + std::to_string(GameTime::TimeScale())); });
  hub->StartGame();
  hub->PauseGame();
  EXPECT_EQ(GameTime::TimeScale(), 0.f);
  Frames(3);
  EXPECT_EQ(GameTime::DeltaTime(), 0.f);
  hub->ResumeGame();
  EXPECT_EQ(GameTime::TimeScale(), 1.f);
  // Listeners hear the event before the scale changes.
  EXPECT_EQ(heard, (std::vector<std::string>{"pause at 1.000000", "resume at 0.000000"}));
}

TEST_F(CragControllerTest, SessionLaunchAdvancesTheSessionOnceARunHasBeenPlayedAndResetsItsPlayCount) {
  struct Case {
    int playCount;
    int sessionId;
    int expectedSessionId;
  };
  // With no play on record the id stays, as 4 does in the second case. With 3 plays it goes from 4
  // to 5.
  for (const Case c : {Case{0, 0, 0}, Case{0, 4, 4}, Case{3, 4, 5}}) {
    SCOPED_TRACE(c.playCount);
    RestartWorld();
    // All three values are saved before the hub is made, because its wake is what launches the
    // session. The 7 only has to differ from 0 for the reset to be visible.
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, c.playCount);
    SaveLoadController::SetInt("session_id", c.sessionId);
    SaveLoadController::SetInt(CragController::SessionPlayCountKey, 7);
    MakeHub();
    EXPECT_EQ(Stored("session_id"), c.expectedSessionId);
    EXPECT_EQ(Stored(CragController::SessionPlayCountKey), 0);
    ASSERT_EQ(Reports("sessionLaunch").size(), 1u);
    EXPECT_EQ(Reports("sessionLaunch")[0].parameters["remote_config_version"], -1);  // remote values not ready
  }
}

TEST_F(CragControllerTest, ALaterHubStaysInertAndDoesNotStartAnotherSession) {
  // With a play on record, a second launch would raise the session id and so be noticed.
  SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 1);
  MakeHub();
  const int sessionId = Stored("session_id");
  // Written after the first hub's own reset; if the second hub launched a session, this would drop
  // back to 0.
  SaveLoadController::SetInt(CragController::SessionPlayCountKey, 2);
  auto* second = MakeComponent<CragController>("Second hub");
  EXPECT_EQ(CragController::Instance(), hub);
  EXPECT_NE(second, hub);
  EXPECT_EQ(Stored("session_id"), sessionId);
  EXPECT_EQ(Stored(CragController::SessionPlayCountKey), 2);
  EXPECT_EQ(Reports("sessionLaunch").size(), 1u);
}

TEST_F(CragControllerTest, TheLaunchTimeRoundsHalvesToTheEvenHundredth) {
  // 100.5 hundredths go down to 100 and 101.5 go up to 102, in both cases to the even neighbour.
  // 234.56 is not a half and simply rounds to 235.
  EXPECT_FLOAT_EQ(CragController::RoundedLaunchTime(1.005f), 1.00f);
  EXPECT_FLOAT_EQ(CragController::RoundedLaunchTime(1.015f), 1.02f);
  EXPECT_FLOAT_EQ(CragController::RoundedLaunchTime(2.3456f), 2.35f);
}

TEST_F(CragControllerTest, TheOfferedBoostersFollowTheSelectionAndTheRemoteBoosterCount) {
  struct Case {
    const char* stored;  // null: absent
    int available;
    const char* selected;
    const char* optional;
  };
  // Nothing stored means Jump. With two boosters available the optional one is whichever was not
  // selected, and with one it is None. The row with -1 sets no remote count and expects the same
  // result as a count of one.
  const std::vector<Case> cases = {
      {nullptr, 2, "Jump", "Nitro"}, {"Nitro", 2, "Nitro", "Jump"}, {"Jump", 2, "Jump", "Nitro"},
      {nullptr, 1, "Jump", "None"},  {"Nitro", 1, "Nitro", "None"}, {"Nitro", -1, "Nitro", "None"},
  };
  for (const Case& c : cases) {
    // A std::string must not be built from a null pointer, so the absent case gets a word of its
    // own.
    SCOPED_TRACE(std::string(c.stored ? c.stored : "absent") + " / " + std::to_string(c.available));
    RestartWorld();
    SaveLoadController::DeleteAll();
    if (c.stored) SaveLoadController::SetString(CustomSaveParameters::SelectedBoosterId, c.stored);
    if (c.available >= 0) SetRemoteInt("Number_Of_Available_Boosters", c.available);
    MakeHub();
    EXPECT_EQ(hub->SelectedBoosterID(), c.selected);
    EXPECT_EQ(hub->OptionalBoosterID(), c.optional);
  }
}

TEST_F(CragControllerTest, InitialisedIsRaisedOnceWhenTheHubStarts) {
  MakeHub();
  int initialised = 0;
  // Subscribed after MakeHub and still in time, so the event comes with a later frame and not with
  // the hub's wake. The three frames would reveal a repeat.
  engine::Subscription listener = hub->OnGameInitialized.Subscribe([&] { ++initialised; });
  Frames(3);
  EXPECT_EQ(initialised, 1);
}

TEST_F(CragControllerTest, LosingFocusReportsTheRunOnlyWhileOneIsActive) {
  MakeHub();
  auto* bonus = MakeComponent<BonusController>("Bonus");
  hub->OnApplicationFocus(false);  // in the garage
  EXPECT_EQ(Reports("applicationLostFocus").size(), 1u);
  EXPECT_TRUE(Reports("applicationLostInGame").empty());

  hub->StartGame();
  bonus->IncrementCoin(12);
  bonus->IncrementDiamond(3);
  // One call is one flip worth 40 coins, so the report shows a flip count of 1 beside a coin
  // amount of 40.
  bonus->IncrementBackFlips(40);
  hub->FailGame(FailCause::OutOfFuel);
  hub->OnApplicationFocus(false);  // failed but not ended: still in the run
  const auto lost = Reports("applicationLostInGame");
  // Stops the test here if nothing was reported, because the next lines index the first entry.
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(lost[0].parameters["fail_cause"], "OutOfFuel");
  EXPECT_EQ(lost[0].parameters["coin_earned"], 12);
  EXPECT_EQ(lost[0].parameters["diamond_earned"], 3);
  EXPECT_EQ(lost[0].parameters["num_back_flip"], 1);
  EXPECT_EQ(lost[0].parameters["num_back_flip_coins"], 40);

  hub->OnApplicationFocus(true);
  EXPECT_EQ(Reports("applicationGainedFocus").size(), 1u);
  hub->EndGame();
  hub->OnApplicationFocus(false);
  // Still the one report from the run above: losing focus after the end adds none.
  EXPECT_EQ(Reports("applicationLostInGame").size(), 1u);
}

TEST_F(CragControllerTest, AStageStartWithTooFewUpgradeLevelsSendsZerosForTheMissingOnes) {
  MakeHub();
  // The report has four upgrade fields and only two levels are given. The other two are sent as 0
  // and the shortage is logged as one error.
  hub->SendStartGameEvents(150, {3, 1});
  const auto starts = Reports("stageStart");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].parameters["coin_amount"], 150);
  EXPECT_EQ(starts[0].parameters["upgrade_type_one"], 3);
  EXPECT_EQ(starts[0].parameters["upgrade_type_two"], 1);
  EXPECT_EQ(starts[0].parameters["upgrade_type_three"], 0);
  EXPECT_EQ(starts[0].parameters["upgrade_type_four"], 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

TEST_F(CragControllerTest, TheTutorialFlagFollowsTheTutorialEvents) {
  MakeHub();
  // The events are raised directly, so the flag changes only if the hub itself listens to them.
  hub->onTutorialStart.Invoke();
  EXPECT_TRUE(hub->TutorialBool());
  hub->onTutorialEnd.Invoke();
  EXPECT_FALSE(hub->TutorialBool());
}

// The report's run: active from its start until it fails or is left, and as long as it lasted in game time.
TEST_F(CragControllerTest, TheReportSaysARunIsOverAtItsFailAndHowLongItLasted) {
  struct Case {
    const char* name;
    std::vector<Op> ops;  // a second of game time passes after each
    bool active;
    double seconds;       // < 0: no run has ended
  };
  // In the third case the skipped second start adds a second of driving, so the run lasts 2 s; the
  // time between failure and end is not added. After a restart the report keeps the 1 s of the run
  // before, and the restarted run is then timed from its own start, giving 1 s again and not 2.
  const std::vector<Case> cases = {
      {"started", {Op::Start}, true, -1.0},
      {"failed", {Op::Start, Op::FailFuel}, false, 1.0},
      {"failed, the wreck waits", {Op::Start, Op::Start, Op::FailDriver, Op::End}, false, 2.0},
      {"left from pause", {Op::Start, Op::End}, false, 1.0},
      {"restarted after a fail", {Op::Start, Op::FailFuel, Op::Restart}, true, 1.0},
      {"the restarted run fails", {Op::Start, Op::FailFuel, Op::Restart, Op::FailDriver}, false, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartWorld();
    // The report is shared by the whole process, so a run_seconds left by an earlier case would
    // otherwise still be there.
    engine::RunReport::Data() = engine::Json::object();
    MakeHub();
    for (Op op : c.ops) {
      // A second start inside a run only stands for more driving.
      if (op != Op::Start || !hub->IsRunActive()) Apply(*hub, op);
      Seconds(1.0);
    }
    const engine::Json& report = engine::RunReport::Data();
    // The fallback is the opposite of the expected value, so a missing entry fails the check too.
    EXPECT_EQ(report.value("run_active", !c.active), c.active);
    if (c.seconds < 0.0) {
      EXPECT_FALSE(report.contains("run_seconds"));
    } else {
      ASSERT_TRUE(report.contains("run_seconds"));
      // The margin is a few frames wide, as runs begin and end on frame boundaries.
      EXPECT_NEAR(report["run_seconds"].get<double>(), c.seconds, 0.05);
    }
  }
}

}  // namespace
}  // namespace crag
