/*
 * Checks the values that events carry, where they come from, and how they look in the queue file.
 * The tests set saved integers, call the logger, and read the result from its recent reports or
 * from the queue; most keep the SDK not ready so that events land in the file. SetOnline has to
 * follow any Restart, because it writes to the start-up step of the current world. The last two
 * tests cover the time stamp, the event counter of the run report, and the logger's own start-up
 * step.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/RunReport.h"
#include "framework/saveload/SaveLoadController.h"
#include "tests/services/analytics/AnalyticsFixture.h"

namespace crag {
namespace {

using AnalyticsValuesTest = testing::AnalyticsFixture;

// The fallback is static so that the returned reference stays valid for a name that is not found.
// Otherwise the reference points into the event, which must outlive its use.
const EventValue& Value(const CustomEventData& event, std::string_view name) {
  static const EventValue none;
  const EventValue* found = event.Find(name);
  return found ? *found : none;
}

TEST_F(AnalyticsValuesTest, SessionLaunchAdvancesTheSessionOnlyOnceARunWasPlayedOnBothPaths) {
  struct Case {
    bool online;
    int playCount;
    int sessionId;
    int expectedSessionId;
  };
  // A session counts once a run was played: with Play_Count 0 the ids 0 and 4 stay as they are,
  // while 12 plays move 4 to 5, one step and not twelve. The last row shows the same step offline.
  const Case cases[] = {{false, 0, 0, 0}, {false, 0, 4, 4}, {true, 1, 0, 1}, {true, 12, 4, 5}, {false, 3, 4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "online " << c.online << ", Play_Count " << c.playCount << ", session_id "
                                      << c.sessionId);
    // The new world keeps the data folder, so the saved integers of the previous case are still
    // there and each one is set again below.
    Restart();
    log().Clear();
    SetOnline(c.online, true);
    SaveLoadController::SetInt("Play_Count", c.playCount);
    SaveLoadController::SetInt("session_id", c.sessionId);
    // Any number but 0 would do; it makes the reset to 0 visible.
    SaveLoadController::SetInt("session_play_count", 7);
    logger->SessionLaunch(1.25f, 3);
    // The default of -1 is no expected id, so an absent key fails.
    EXPECT_EQ(SaveLoadController::GetInt("session_id", -1), c.expectedSessionId);
    EXPECT_EQ(SaveLoadController::GetInt("session_play_count", -1), 0);
    const auto& report = logger->RecentReports().back();
    EXPECT_EQ(report.name, "sessionLaunch");
    EXPECT_EQ(report.parameters["session_id"], c.expectedSessionId);
    EXPECT_EQ(report.parameters["Play_Count"], c.playCount);
    EXPECT_EQ(report.parameters["session_play_count"], 0);
    EXPECT_EQ(report.parameters["remote_config_version"], 3);
    EXPECT_EQ(log().Count(engine::LogLevel::Info, c.online ? "Session Launch Event Saved Locally Online"
                                                           : "Events are Saved Locally Offline"),
              1);
  }
}

TEST_F(AnalyticsValuesTest, RunSummaryArgumentsFillTheirOwnParameters) {
  SetOnline(false, false);
  struct Case {
    std::vector<std::string> missedFuel;
    std::string joined;
  };
  // The positions are joined with a semicolon and no trailing one; an empty list gives an empty
  // text, and the parameter is still present.
  const Case cases[] = {{{}, ""}, {{"120"}, "120"}, {{"120", "460"}, "120;460"}};
  for (const Case& c : cases) {
    logger->StageFail("GARAGE FAIL", 1, 2, c.missedFuel, 3, 4, 5, 6, 7.5f, "OutOfFuel", 8, 0.25f, 9.5f, 10, 11, 12,
                      13, 14);
    // Each pass adds one more event to the same file, so the newest is the last.
    const CustomEventData event = Queued().back();
    EXPECT_EQ(std::get<std::string>(Value(event, "missed_fuel_positions")), c.joined);
    EXPECT_EQ(std::get<std::int64_t>(Value(event, "level_id")), 1);
    EXPECT_EQ(std::get<std::int64_t>(Value(event, "coin_earned")), 3);
    EXPECT_EQ(std::get<std::int64_t>(Value(event, "diamond_earned")), 14);  // the last argument, fifth parameter
    EXPECT_EQ(std::get<std::int64_t>(Value(event, "num_back_flip")), 4);
    // 7.5 and 0.25 are exact in binary, so widening from 32 bits leaves them equal to these
    // doubles.
    EXPECT_EQ(std::get<double>(Value(event, "meter_in_game")), 7.5);
    EXPECT_EQ(std::get<std::string>(Value(event, "fail_cause")), "OutOfFuel");
    EXPECT_EQ(std::get<double>(Value(event, "fuel_percentage")), 0.25);
    EXPECT_EQ(std::get<std::int64_t>(Value(event, "level_bonus_coins")), 13);
    EXPECT_EQ(std::get<std::string>(Value(event, "end_type")), "GARAGE FAIL");
  }
}

TEST_F(AnalyticsValuesTest, TextsAndNumbersKeepTheirValuesInTheQueueFile) {
  SetOnline(false, false);
  // The stage and vehicle ids are not arguments of RewardedSeen or StageStart; they are expected
  // to come from these saved indices.
  SaveLoadController::SetInt("stage_index", 2);
  SaveLoadController::SetInt("vehicle_index", 3);
  logger->NotificationPermissionResult(true);
  logger->NotificationPermissionResult(false);
  logger->RewardedSeen(0.0123456789012345, 3, 30);
  logger->BoosterUsed(4, 40, "Nitro", 0.1f);
  logger->StageStart(250, 1, 2, 3, 4);
  const std::vector<CustomEventData> queued = Queued();
  ASSERT_EQ(queued.size(), 5u);
  EXPECT_EQ(std::get<std::string>(Value(queued[0], "notification_permission_granted")), "True");
  EXPECT_EQ(std::get<std::string>(Value(queued[1], "notification_permission_granted")), "False");
  EXPECT_EQ(std::get<double>(Value(queued[2], "ad_value")), 0.0123456789012345);
  EXPECT_EQ(std::get<std::int64_t>(Value(queued[2], "stage_id")), 2);
  EXPECT_EQ(std::get<std::int64_t>(Value(queued[4], "vehicle_id")), 3);
  // A 32-bit real is written in its own shortest form, a whole one with a point.
  const std::string text = QueueText();
  // Widened to 64 bits, 0.1f would print as 0.10000000149011612; the file must hold 0.1.
  EXPECT_NE(text.find("\"meter_in_game\":0.1,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"coin_amount\":250,"), std::string::npos);
  EXPECT_EQ(text.find('\n'), std::string::npos);  // compact
}

TEST_F(AnalyticsValuesTest, TheTimeStampIsTheUtcSecondOfTheCallAndEveryEventCountsInTheRunReport) {
  SetOnline(false, false);
  const auto seconds = [] {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  // The stamp is bracketed by two readings, so the test still holds if the second changes during
  // the call.
  const long long before = seconds();
  // The counter may already hold events from earlier tests, so the difference is checked; 0 stands
  // in when it has not been created.
  const int countBefore = engine::RunReport::Data().value("analytics_events", 0);
  logger->IconClicked();
  const long long after = seconds();
  // The integer is copied out within this statement, before the temporary list it came from is
  // destroyed.
  const std::int64_t stamp = std::get<std::int64_t>(Value(Queued().back(), "event_fired_time_stamp"));
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, after);
  EXPECT_EQ(engine::RunReport::Data().value("analytics_events", 0), countBefore + 1);
}

TEST_F(AnalyticsValuesTest, TheStartUpStepSendsIconClickAndFinishesAtOnce) {
  SetOnline(true, false);  // the SDK is not ready yet: queued
  EXPECT_FALSE(logger->IsFinished());
  logger->Run();
  // No frame runs in between, so Run itself has to finish the step, without waiting for the SDK.
  EXPECT_TRUE(logger->IsFinished());
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0].EventName, "iconClick");
  // The session id and the two closing parameters.
  EXPECT_EQ(Queued()[0].EventData.size(), 3u);
}

}  // namespace
}  // namespace crag
