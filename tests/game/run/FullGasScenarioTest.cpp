// The full-gas scenario (tests/scenarios/full-gas.json) on the real game: from the garage's play button with the
// gas held until the run ends by itself, then back to the garage; its results reach the run report and the
// offline analytics queue, and coins and the best distance survive into a new process on the same data.

#include <string>

#include <gtest/gtest.h>

#include "engine/app/Reachability.h"
#include "engine/asset/AssetDatabase.h"
#include "game/flow/CragController.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/analytics/EventSaveSystem.h"
#include "tests/game/run/ScenarioFixture.h"
#include "tests/testkit/PrivacyGate.h"

namespace crag::testing {
namespace {

class FullGasScenarioTest : public ScenarioFixture {
 protected:
  engine::Json PlayScenario() { return ScenarioFixture::PlayScenario("full-gas"); }
};

TEST_F(FullGasScenarioTest, TheRunEndsByItselfAndItsResultsSurviveIntoANewProcess) {
  const engine::Json first = PlayScenario();
  ASSERT_TRUE(first.contains("fail_cause"));
  const std::string cause = first["fail_cause"];
  EXPECT_TRUE(cause == "DriverDown" || cause == "OutOfFuel") << cause;
  const int distance = first["distance_m"];
  EXPECT_GT(distance, 10);
  EXPECT_GE(first["best_distance_m"], distance) << "the best is the farthest point, the run may end rolled back";
  EXPECT_LE(first["best_distance_m"], distance + 5);
  const int coins = first["coins"];
  EXPECT_EQ(first["coin_balance"], coins);
  EXPECT_LE(first["trick_coins"].get<int>(), coins);
  for (const char* key : {"diamonds", "fuel_collected", "level_index"}) EXPECT_TRUE(first.contains(key)) << key;
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);

  // Offline, the run's analytics wait in the queue file: the session, the run's start and its end.
  const std::vector<CustomEventData> queued = EventSaveSystem::Load(AnalyticsLogger::SavedEventsKey).events;
  const auto find = [&queued](std::string_view name) -> const CustomEventData* {
    for (const CustomEventData& event : queued) {
      if (event.EventName == name) return &event;
    }
    return nullptr;
  };
  for (const char* name : {"sessionLaunch", "stageStart", "stageFail", "totalBoostersRemaining"}) {
    EXPECT_NE(find(name), nullptr) << name;
  }
  if (const CustomEventData* fail = find("stageFail")) {
    EXPECT_EQ(fail->EventData.size(), 23u);
    EXPECT_EQ(std::get<std::string>(*fail->Find("end_type")), "GARAGE FAIL");
    EXPECT_EQ(std::get<std::string>(*fail->Find("fail_cause")), cause);
    EXPECT_EQ(std::get<std::int64_t>(*fail->Find("coin_earned")), coins);
    EXPECT_EQ(std::get<std::string>(*fail->Find("events_sent_offline")), "true");
  }
  EXPECT_EQ(first["analytics_events"].get<std::size_t>(), queued.size());

  RestartWorld();
  const engine::Json second = PlayScenario();
  ASSERT_TRUE(second.contains("fail_cause"));
  EXPECT_EQ(second["coin_balance"], coins + second["coins"].get<int>());
  EXPECT_GE(second["best_distance_m"].get<int>(), distance) << second.dump();
}

TEST_F(FullGasScenarioTest, TwentyRunsOfTheRealGameLeaveNoObjectBehind) {
  engine::AssetDatabase::Clear();
  engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
  AcceptPrivacyPolicyEarlier();
  RegisterContent(world());
  KeepDailyRewardNotDue();  // its screen, kept once opened, would join the count mid-way
  world().Scenes().LoadScene(0);
  Seconds(4.0);
  CragController* hub = CragController::Instance();
  ASSERT_NE(hub, nullptr);
  const auto run = [&](int i) {
    hub->FailGame(i % 2 ? FailCause::DriverDown : FailCause::OutOfFuel);
    if (i % 4 == 0) {
      hub->EndGame();
      Seconds(0.5);
      hub->StartGame();
    } else {
      hub->RestartGame();
    }
    Seconds(0.5);
  };
  hub->StartGame();
  Seconds(0.5);
  for (int i = 0; i < 4; ++i) run(i);  // every kind of run change once, so everything kept for good exists
  const std::size_t settled = world().ObjectCount();
  for (int i = 0; i < 20; ++i) run(i);
  EXPECT_EQ(world().ObjectCount(), settled);
}

}  // namespace
}  // namespace crag::testing
