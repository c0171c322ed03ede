/*
 * Forwards the engine's hooks to the scene, which holds the simulation state and does the work.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsScene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World& world) : scene_(std::make_unique<detail::PhysicsScene>(world)) {}

// Defined here, where PhysicsScene is complete, because unique_ptr needs the full type to delete
// it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnInput() { scene_->RestoreSimulatedPoses(); }

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
  if (scene_->autoSimulation) scene_->Step(fixedDeltaTime);
}

void PhysicsWorld::OnFixedStepCallbacks() { scene_->DispatchCallbacks(); }

void PhysicsWorld::OnTweens() { scene_->ShowInterpolatedPoses(); }

}  // namespace engine
