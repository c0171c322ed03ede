/*
 * Checks how analytics reports are built and where they end up, and how the network and service
 * start-up steps behave when something is absent. The tests steer two inputs, the reachability
 * override and the service's readiness, then read a report from the logger's sent list or its
 * offline queue. Both inputs are static and outlive a test's world, so the fixture puts them back
 * after each test. Tests that loop over cases make a new world for each case, which keeps one
 * case's reports out of the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app/Reachability.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/stubs/AnalyticsLogger.h"
#include "services/stubs/AnalyticsSdkInit.h"
#include "services/stubs/NetworkController.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using engine::NetworkReachability;

class ServiceStubsTest : public testing::EngineTest {
 protected:
  // The base class ends the world first, so objects being destroyed still see the test's
  // reachability and ready flag; only then are the two statics reset for the next test.
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
  }
  void SetReachability(NetworkReachability state) { engine::Reachability::SetOverride(state); }
};

TEST_F(ServiceStubsTest, SessionLaunchAdvancesTheSessionOnlyOnceARunWasPlayed) {
  struct Case {
    int playCount;
    int sessionId;
    int expectedSessionId;
  };
  // With no run played the id stays, so 4 remains 4. With a play count of 12 it goes from 4 to 5:
  // one step per launch, however many runs there were.
  const Case cases[] = {{0, 0, 0}, {0, 4, 4}, {1, 0, 1}, {12, 4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Play_Count " << c.playCount << ", session_id " << c.sessionId);
    // A new world keeps the same data folder, so each saved key the case depends on is written
    // again below.
    RestartWorld();
    SaveLoadController::SetInt("Play_Count", c.playCount);
    SaveLoadController::SetInt("session_id", c.sessionId);
    // Starts at a value other than 0 so that the reset checked below is visible.
    SaveLoadController::SetInt("session_play_count", 7);
    AnalyticsLogger* logger = world().CreateGameObject("Logger")->AddComponent<AnalyticsLogger>();
    logger->SessionLaunch(1.25f, 3);
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(SaveLoadController::GetInt("session_id", -1), c.expectedSessionId);
    EXPECT_EQ(SaveLoadController::GetInt("session_play_count", -1), 0);
    // Nothing here has made the analytics service ready, so the report is looked for in the
    // offline queue.
    ASSERT_EQ(logger->OfflineQueue().size(), 1u);
    const auto& report = logger->OfflineQueue().front();
    EXPECT_EQ(report.name, "sessionLaunch");
    EXPECT_EQ(report.parameters["session_id"], c.expectedSessionId);
    EXPECT_EQ(report.parameters["remote_config_version"], 3);
  }
}

TEST_F(ServiceStubsTest, AReportIsSentOnlyWhenOnlineWithTheAnalyticsServiceReady) {
  struct Case {
    const char* name;
    NetworkReachability reachability;
    bool loaderAwake;
    engine::DependencyStatus dependencies;
    bool sent;
  };
  // The first case meets all the conditions and each later one breaks a single condition, so a
  // wrong result points at the condition that was ignored.
  const Case cases[] = {
      {"all three hold", NetworkReachability::ViaLocalAreaNetwork, true, engine::DependencyStatus::Available, true},
      {"offline", NetworkReachability::NotReachable, true, engine::DependencyStatus::Available, false},
      {"before the loader woke", NetworkReachability::ViaCarrierDataNetwork, false,
       engine::DependencyStatus::Available, false},
      {"service unavailable", NetworkReachability::ViaLocalAreaNetwork, true,
       engine::DependencyStatus::UnavailableMissing, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartWorld();
    SetReachability(c.reachability);
    AnalyticsSdkInit::loadedAndReady = true;
    engine::AnalyticsSdk::Current().SetAvailability(c.dependencies);
    world().CreateGameObject("Analytics")->AddComponent<AnalyticsSdkInit>()->InitializeSdk();
    Frames(1);
    // The flag is true while the service initialises and takes the case's value only now, so it is
    // the state at the time of the report that is tested.
    AnalyticsSdkInit::loadedAndReady = c.loaderAwake;
    AnalyticsLogger* logger = world().CreateGameObject("Logger")->AddComponent<AnalyticsLogger>();
    logger->BoosterUsed(4, 40, "Nitro", 123.5f);

    // Looks in the list where the report should be; one that went the other way leaves this list
    // empty and stops the test at the size check.
    const auto& reports = c.sent ? logger->SentReports() : logger->OfflineQueue();
    ASSERT_EQ(reports.size(), 1u);
    // The parameter is the text "true" or "false", not a boolean.
    EXPECT_EQ(reports.front().parameters["events_sent_offline"], c.sent ? "false" : "true");
    EXPECT_EQ(reports.front().parameters["booster_type"], "Nitro");
    EXPECT_TRUE(reports.front().parameters.contains("event_fired_time_stamp"));
    EXPECT_EQ(engine::AnalyticsSdk::Current().LoggedEvents().size(), c.sent ? 1u : 0u);
  }
}

TEST_F(ServiceStubsTest, LostInGameNamesEveryArgumentByItsField) {
  SetReachability(NetworkReachability::NotReachable);
  AnalyticsLogger* logger = world().CreateGameObject("Logger")->AddComponent<AnalyticsLogger>();
  // Each argument has a different value, so two swapped parameters of the same type cannot go
  // unnoticed.
  logger->ApplicationLostInGame(1, 2, {"10", "20"}, 3, 4, 5, 6, 7.5f, "OutOfFuel", 8, 0.25f, 9.5f, 10, 11, 12, 13, 14);
  const auto& p = logger->OfflineQueue().front().parameters;
  EXPECT_EQ(p["level_id"], 1);
  EXPECT_EQ(p["unique_level_id"], 2);
  // The list of positions becomes one string joined with semicolons.
  EXPECT_EQ(p["missed_fuel_positions"], "10;20");
  EXPECT_EQ(p["coin_earned"], 3);
  EXPECT_EQ(p["num_back_flip"], 4);
  EXPECT_EQ(p["num_front_flip"], 5);
  EXPECT_EQ(p["num_air_time"], 6);
  EXPECT_EQ(p["meter_in_game"], 7.5f);
  EXPECT_EQ(p["fail_cause"], "OutOfFuel");
  EXPECT_EQ(p["num_fuel_collected"], 8);
  EXPECT_EQ(p["fuel_percentage"], 0.25f);
  EXPECT_EQ(p["level_fail_point"], 9.5f);
  EXPECT_EQ(p["num_back_flip_coins"], 10);
  EXPECT_EQ(p["num_front_flip_coins"], 11);
  EXPECT_EQ(p["num_air_time_coins"], 12);
  EXPECT_EQ(p["level_bonus_coins"], 13);
  EXPECT_EQ(p["diamond_earned"], 14);
}

TEST_F(ServiceStubsTest, AnAnalyticsServiceThatNeverAnswersEndsTheStepAtTheTimeOut) {
  SetReachability(NetworkReachability::ViaLocalAreaNetwork);
  engine::AnalyticsSdk::Current().testControls().neverComplete = true;
  AnalyticsSdkInit* step = world().CreateGameObject("Analytics")->AddComponent<AnalyticsSdkInit>();
  step->Run();
  // The checks at 4.9 and 5.1 seconds enclose the time-out, so a change to it in either direction
  // beyond that fails here.
  Seconds(4.9);
  EXPECT_FALSE(step->IsFinished());
  Seconds(0.2);
  EXPECT_TRUE(step->IsFinished());
  EXPECT_FALSE(step->IsSdkReady());
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "Analytics service not ready"), 1);
  // Asking again must not log the warning a second time.
  EXPECT_TRUE(step->IsFinished());
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1);
}

TEST_F(ServiceStubsTest, WithoutANetworkComponentThePlatformAnswers) {
  SetReachability(NetworkReachability::ViaCarrierDataNetwork);
  // No component was created, so IsOnline has to answer from the reachability state, where carrier
  // data counts as online.
  EXPECT_EQ(NetworkController::Instance(), nullptr);
  EXPECT_TRUE(NetworkController::IsOnline());
  SetReachability(NetworkReachability::NotReachable);
  EXPECT_FALSE(NetworkController::IsOnline());
}

}  // namespace
}  // namespace crag
