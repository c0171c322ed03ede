#pragma once
// A loading scene (build index 0) with a controller, scripted steps and a loading screen, and an empty game
// scene (build index 1), on a device whose network state the test sets.

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Reachability.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/loading/CragLoadController.h"
#include "framework/loading/ISequenceOrder.h"
#include "services/analytics/AnalyticsSdkInit.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

// A step that records when it ran and finishes when told (or a set number of frames after it ran).
class ScriptedStep : public engine::Behaviour, public ISequenceOrder {
 public:
  void Run() override {
    ++runs;
    runFrame = engine::Time::frameCount();
    if (order) order->push_back(gameObject()->name());
  }
  bool IsFinished() override {
    if (finished) return true;
    if (finishFramesAfterRun >= 0 && runs > 0 && engine::Time::frameCount() - runFrame >= finishFramesAfterRun) {
      finished = true;
    }
    return finished;
  }
  bool WaitsForPlayer() const override { return waitsForPlayer; }

  int runs = 0;
  int runFrame = -1;
  bool finished = false;
  int finishFramesAfterRun = -1;  // < 0: only when `finished` is set
  bool waitsForPlayer = false;
  std::vector<std::string>* order = nullptr;
};

class LoadingSceneFixture : public EngineTest {
 protected:
  struct StepPlan {
    const char* name;
    bool finishedBeforeRun = false;
    int finishFramesAfterRun = -1;
    bool waitsForPlayer = false;
  };

  void SetUp() override {
    AnalyticsSdkInit::loadedAndReady = false;
    SetOnline(true);
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Reachability::SetOverride(std::nullopt);
    AnalyticsSdkInit::loadedAndReady = false;
  }

  void SetOnline(bool online) {
    engine::Reachability::SetOverride(online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
  }

  // Registers both scenes and loads the loading scene; the controller's own step goes first when `ownStep`.
  void Boot(std::vector<StepPlan> plans, bool ownStep = false) {
    world().System<engine::WallClock>().Hold();  // start-up time-outs move only when a test says so
    world().Scenes().Register(0, "Loading", [this, plans, ownStep](engine::Scene&) {
      engine::GameObject* root = engine::GameObject::Create("Loader");
      root->SetActive(false);
      controller = root->AddComponent<CragLoadController>();
      if (ownStep) controller->loadingCheckList.emplace_back(root);
      for (const StepPlan& plan : plans) {
        engine::GameObject* object = engine::GameObject::Create(plan.name, root->transform());
        auto* step = object->AddComponent<ScriptedStep>();
        step->finished = plan.finishedBeforeRun;
        step->finishFramesAfterRun = plan.finishFramesAfterRun;
        step->waitsForPlayer = plan.waitsForPlayer;
        step->order = &runOrder;
        steps.push_back(step);
        controller->loadingCheckList.emplace_back(object);
      }
      engine::GameObject* canvas = engine::GameObject::Create("LoadingCanvas", root->transform());
      engine::GameObject* screen = engine::GameObject::Create("LoadingScreen", canvas->transform());
      screen->AddComponent<engine::CanvasGroup>();
      controller->mainLoadingScreen = screen;
      root->SetActive(true);
    });
    world().Scenes().Register(1, "Game", [](engine::Scene&) { engine::GameObject::Create("Game"); });
    world().Scenes().LoadScene(0);
  }

  // Frames until the game scene is active (at most `limit`); the number of frames it took, or -1.
  int FramesUntilGameScene(int limit) {
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (GameSceneActive()) return i;
    }
    return -1;
  }
  bool GameSceneActive() {
    engine::Scene* active = world().Scenes().GetActiveScene();
    return active && active->buildIndex() == 1;
  }

  CragLoadController* controller = nullptr;
  std::vector<ScriptedStep*> steps;
  std::vector<std::string> runOrder;
};

}  // namespace crag::testing
