#pragma once
// A game-flow hub and stage choice, a target to follow and a camera configuration: what a backdrop listens to.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/camera/CameraConfigSO.h"
#include "game/flow/CragController.h"
#include "game/flow/ThemeController.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

class ParallaxFixture : public EngineTest {
 protected:
  ParallaxFixture() {
    hub = world().CreateGameObject("CragController")->AddComponent<CragController>();
    themes = world().CreateGameObject("ThemeController")->AddComponent<ThemeController>();
    target = world().CreateGameObject("Vehicle")->transform();
    camera = std::make_unique<CameraConfigSO>();
    camera->data.SetFov(18.f);
  }

  // The target moved by `delta`, then one frame.
  void Drive(engine::Vector3 delta) {
    target->SetPosition(target->position() + delta);
    Frames(1);
  }

  CragController* hub = nullptr;
  ThemeController* themes = nullptr;
  engine::Transform* target = nullptr;
  std::unique_ptr<CameraConfigSO> camera;
};

}  // namespace crag::testing
