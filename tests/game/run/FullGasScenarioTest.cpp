// The full-gas scenario (tests/scenarios/full-gas.json) on the real game: from the garage's play button with the
// gas held until the run ends by itself, then back to the garage; its results reach the run report and the
// offline analytics queue, and coins and the best distance survive into a new process on the same data.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/app/Reachability.h"
#include "engine/app/RunReport.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "game/flow/CragController.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "services/analytics/EventSaveSystem.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {
namespace {

class FullGasScenarioTest : public EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
  }

  // Boots the game in the current world and plays the whole script; the report as it stands afterwards. What a
  // process starts without (built templates, loaded assets, the start-up steps' state) is dropped first.
  engine::Json PlayScenario() {
    engine::AssetDatabase::Clear();
    AnalyticsSdkInit::loadedAndReady = false;
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    engine::RunReport::Data() = engine::Json::object();
    std::optional<engine::InputScript> script = engine::InputScript::Load(CRAG_SOURCE_DIR "/tests/scenarios/full-gas.json");
    EXPECT_TRUE(script.has_value());
    if (!script) return {};
    engine::InputSystem& input = world().System<engine::InputSystem>();
    input.AddSource(&*script);
    RegisterContent(world());
    world().Scenes().LoadScene(0);
    while (!script->finished()) Frames(1);
    Frames(1);
    input.RemoveSource(&*script);
    return engine::RunReport::Data();
  }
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
  RegisterContent(world());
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
