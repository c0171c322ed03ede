#include "engine/physics/ConstantForce.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void ConstantForce::OnEnable() { gameObject()->world()->System<PhysicsWorld>().Scene().AddConstantForce(*this); }

void ConstantForce::OnDisable() {
  if (auto* physics = gameObject()->world()->FindSystem<PhysicsWorld>()) physics->Scene().RemoveConstantForce(*this);
}

void ConstantForce::Apply() {
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) return;
  // Zero parts are skipped so a resting body with an idle ConstantForce can still fall asleep.
  if (force_ != Vector3::zero()) body->AddForce(force_);
  if (relativeForce_ != Vector3::zero()) body->AddRelativeForce(relativeForce_);
  if (torque_ != Vector3::zero()) body->AddTorque(torque_);
  if (relativeTorque_ != Vector3::zero()) body->AddRelativeTorque(relativeTorque_);
}

}  // namespace engine
