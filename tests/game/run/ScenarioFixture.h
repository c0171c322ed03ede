#pragma once
// Plays a scripted scenario (tests/scenarios/NAME.json) on the real game in the test's world, the way
// `crag --headless --input` does, and hands back the run report as it stands afterwards.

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
#include "services/analytics/AnalyticsSdkInit.h"
#include "tests/testkit/DailyRewardNotDue.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

class ScenarioFixture : public EngineTest {
 protected:
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
  }

  // Boots the game and plays the whole script; `eachFrame` runs after every frame. What a process starts without
  // (built templates, loaded assets, the start-up steps' state) is dropped first.
  template <class EachFrame>
  engine::Json PlayScenario(const std::string& name, EachFrame&& eachFrame) {
    engine::AssetDatabase::Clear();
    AnalyticsSdkInit::loadedAndReady = false;
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    engine::RunReport::Data() = engine::Json::object();
    KeepDailyRewardNotDue();
    std::optional<engine::InputScript> script =
        engine::InputScript::Load(std::string(CRAG_SOURCE_DIR "/tests/scenarios/") + name + ".json");
    EXPECT_TRUE(script.has_value()) << name;
    if (!script) return {};
    engine::InputSystem& input = world().System<engine::InputSystem>();
    input.AddSource(&*script);
    RegisterContent(world());
    world().Scenes().LoadScene(0);
    while (!script->finished()) {
      Frames(1);
      eachFrame();
    }
    Frames(1);
    input.RemoveSource(&*script);
    return engine::RunReport::Data();
  }
  engine::Json PlayScenario(const std::string& name) {
    return PlayScenario(name, [] {});
  }
};

}  // namespace crag::testing
