#pragma once
// The real start-up into the game scene, past the privacy gate as a player who accepted it earlier, offline unless
// asked otherwise; the garage is up once BootGame returns.

#include <optional>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/app/Reachability.h"
#include "engine/core/World.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "tests/testkit/EngineTest.h"
#include "tests/testkit/PrivacyGate.h"

namespace crag::testing {

class GameSceneFixture : public EngineTest {
 protected:
  void BootGame(engine::NetworkReachability reachability = engine::NetworkReachability::NotReachable) {
    engine::Reachability::SetOverride(reachability);
    AcceptPrivacyPolicyEarlier();
    RegisterContent(world());
    world().Scenes().LoadScene(0);
    for (int i = 0; i < 900 && !InGameScene(); ++i) Frames(1);
    ASSERT_TRUE(InGameScene());
    Seconds(1.5);  // the loading screen has faded and the garage has landed on its tab
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
  }
  [[nodiscard]] bool InGameScene() {
    engine::Scene* active = world().Scenes().GetActiveScene();
    return active && active->name() == "Game";
  }
  [[nodiscard]] bool OnScreen(const char* name) { return world().Find(name) != nullptr; }
};

}  // namespace crag::testing
