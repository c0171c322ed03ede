/*
 * Connects a collider component to its entry in the physics scene. While state_ is set, changes to
 * the trigger settings or shape only mark the scene dirty, and attachedRigidbody and bounds call
 * Flush before reading from it. Without state_ the setters just store their value, and those two
 * queries return null and an empty box.
 */
#include "engine/physics/Collider.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PaddedShape.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider(const Collider& other)
    : Behaviour(other),
      isTrigger_(other.isTrigger_),
      detectsTriggersOnly_(other.detectsTriggersOnly_),
      material_(other.material_) {}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() { gameObject()->world()->System<PhysicsWorld>().Scene().AddCollider(*this); }

void Collider::OnDisable() {
  // With no PhysicsWorld there is no scene to leave, so nothing is done.
  if (auto* physics = gameObject()->world()->FindSystem<PhysicsWorld>()) physics->Scene().RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (state_) state_->scene->MarkStructureDirty();
}

void Collider::SetDetectsTriggersOnly(bool only) {
  if (only == detectsTriggersOnly_) return;
  detectsTriggersOnly_ = only;
  if (state_) state_->scene->MarkStructureDirty();
}

void Collider::ShapeChanged() {
  if (!state_) return;
  // Marking the structure alone is enough for the trigger flags; a changed shape needs its own
  // flag as well.
  state_->shapeDirty = true;
  state_->scene->MarkStructureDirty();
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!state_) return nullptr;
  state_->scene->Flush();
  return state_->body ? state_->body->rb : nullptr;
}

Bounds Collider::bounds() const {
  if (!state_) return Bounds(transform()->position(), Vector3::zero());
  state_->scene->Flush();
  const btCollisionShape* shape = state_->build.Shape();
  btTransform pose;
  // A collider with its own object in the world has its pose there. One that is part of a body
  // gets it from the body's centre-of-mass pose times its pose within the body.
  if (state_->inWorld) {
    pose = state_->object->getWorldTransform();
  } else if (state_->body && state_->body->body) {
    pose = state_->body->body->getCenterOfMassTransform() * state_->bodyPose;
  } else {
    return Bounds(transform()->position(), Vector3::zero());
  }
  btVector3 lo, hi;
  shape->getAabb(pose, lo, hi);
  // A padded shape's box is larger by kBoundsPadding on each side, which is taken off again here.
  if (state_->build.padded) {
    const btVector3 pad(detail::kBoundsPadding, detail::kBoundsPadding, detail::kBoundsPadding);
    lo += pad;
    hi -= pad;
  }
  return Bounds::FromMinMax(detail::FromBt(lo), detail::FromBt(hi));
}

}  // namespace engine
