#pragma once
// The real game scene after start-up, with a run under way, and a player's taps on the run's screens.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/app/Reachability.h"
#include "engine/core/World.h"
#include "engine/ui/UIPointerDriver.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "tests/testkit/DailyRewardNotDue.h"
#include "tests/testkit/EngineTest.h"
#include "tests/testkit/PrivacyGate.h"

namespace crag::testing {

class RunScreensFixture : public EngineTest {
 protected:
  void SetUp() override {
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    AcceptPrivacyPolicyEarlier();
    RegisterContent(world());
    BeforeBoot();
    world().Scenes().LoadScene(0);
    for (int i = 0; i < 600 && !InGameScene(); ++i) Frames(1);
    ASSERT_TRUE(InGameScene());
    Seconds(1.5);
    hub = CragController::Instance();
    ASSERT_NE(hub, nullptr);
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
  }
  // The store as the game finds it at start. By default the daily reward is not due, so its screen never covers
  // the garage however many runs a test plays.
  virtual void BeforeBoot() { KeepDailyRewardNotDue(); }
  [[nodiscard]] bool InGameScene() {
    engine::Scene* active = world().Scenes().GetActiveScene();
    return active && active->name() == "Game";
  }
  [[nodiscard]] bool OnScreen(const char* name) { return world().Find(name) != nullptr; }
  bool Tap(const char* name) {
    if (!engine::UIPointerDriver::Click(world().Find(name))) return false;
    Frames(1);
    return true;
  }
  void StartRun() {
    ASSERT_TRUE(Tap("PlayButton"));
    Frames(2);
    ASSERT_TRUE(hub->IsRunActive());
  }
  // An empty tank: the fail screen comes at once; its intro plays, then the run is paused.
  void FailRun() {
    hub->FailGame(FailCause::OutOfFuel);
    Seconds(1.0);
    ASSERT_TRUE(OnScreen("ContinueButton"));
  }
  [[nodiscard]] static int Stored(std::string_view key) { return SaveLoadController::GetInt(key, 0); }
  [[nodiscard]] static int Reported(std::string_view name) {
    int n = 0;
    if (const AnalyticsLogger* logger = AnalyticsLogger::Instance()) {
      for (const auto& report : logger->RecentReports()) n += report.name == name ? 1 : 0;
    }
    return n;
  }
  [[nodiscard]] static const AnalyticsLogger::Report* Latest(std::string_view name) {
    const AnalyticsLogger* logger = AnalyticsLogger::Instance();
    if (!logger) return nullptr;
    for (auto it = logger->RecentReports().rbegin(); it != logger->RecentReports().rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }

  CragController* hub = nullptr;
};

}  // namespace crag::testing
