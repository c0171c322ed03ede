#pragma once
// The world's physics system: owns the simulation, steps it once per engine fixed step (after FixedUpdate),
// writes poses back to transforms and then sends the trigger and collision callbacks of that step. Game code uses
// the components and the Physics facade; this class is their shared state.

#include <memory>

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

namespace detail {
class PhysicsScene;
}

class PhysicsWorld final : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void OnInput() override;
  void OnFixedStep(float fixedDeltaTime) override;
  void OnFixedStepCallbacks() override;
  void OnTweens() override;

  // Internal to the physics module.
  [[nodiscard]] detail::PhysicsScene& Scene() { return *scene_; }

 private:
  std::unique_ptr<detail::PhysicsScene> scene_;
};

}  // namespace engine
