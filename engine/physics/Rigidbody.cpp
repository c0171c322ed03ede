/*
 * Drives one Bullet body from a component whose settings are kept in plain members, so they
 * outlast the body. The scene is told to add the body on enable and to remove it on disable.
 * Setters store first and then notify the scene if there is state. Velocity and pose calls go
 * through Live, which flushes pending scene work, and fall back to members or the transform when
 * there is no body. Forces gather in the state without a flush and wait for the simulation step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// The smallest mass a body may have (kg); smaller ones make the solver divide by nearly nothing.
constexpr float kMinMass = 1e-7f;

float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
}  // namespace

// Leaves state_ null and both initial velocities zero, so the copy shares no simulation state or
// motion with its source.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      sleepThreshold_(other.sleepThreshold_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      detectCollisions_(other.detectCollisions_),
      explicitCenterOfMass_(other.explicitCenterOfMass_),
      explicitInertia_(other.explicitInertia_),
      constraints_(other.constraints_),
      interpolation_(other.interpolation_),
      collisionDetection_(other.collisionDetection_),
      centerOfMass_(other.centerOfMass_),
      inertiaTensor_(other.inertiaTensor_) {}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { gameObject()->world()->System<PhysicsWorld>().Scene().AddBody(*this); }

void Rigidbody::OnDisable() {
  // The lookup may find no physics world, and then there is no scene to remove the body from.
  if (auto* physics = gameObject()->world()->FindSystem<PhysicsWorld>()) physics->Scene().RemoveBody(*this);
}

// Flush runs before the body is tested, because pending scene work may build it. A call can
// therefore do real work, so fetch the pointer once per operation.
detail::BodyState* Rigidbody::Live() const {
  if (!state_) return nullptr;
  state_->scene->Flush();
  return state_->body ? state_.get() : nullptr;
}

// Does nothing without state, so setters may be called before enabling; the value then waits in
// its member.
void Rigidbody::Changed(bool rebuild) {
  if (!state_) return;
  if (rebuild) {
    state_->scene->BodyChanged(*state_);
  } else {
    state_->scene->ApplySettings(*state_);
  }
}

// ---- settings -----------------------------------------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
  // Finite must run first, since std::max(NaN, kMinMass) would return the NaN. NaN or infinity
  // becomes 1, while 0 or -5 becomes 1e-7.
  mass_ = std::max(Finite(mass, 1.f), kMinMass);
  Changed(true);
}

// A negative drag would push the divisor 1 + dt·drag below 1 and speed the body up, so it is held
// at 0.
void Rigidbody::SetDrag(float drag) { drag_ = std::max(0.f, Finite(drag, 0.f)); }

void Rigidbody::SetAngularDrag(float drag) { angularDrag_ = std::max(0.f, Finite(drag, 0.f)); }

void Rigidbody::SetIsKinematic(bool kinematic) {
  // Setting the same value again must not cost a rebuild.
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  Changed(true);
}

void Rigidbody::SetDetectCollisions(bool detect) {
  if (detect == detectCollisions_) return;
  detectCollisions_ = detect;
  if (state_) state_->scene->RefilterBody(*state_);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  // Testing state_ directly avoids the flush that Live would cause; a body not built yet needs no
  // push.
  if (state_ && state_->body) Changed(false);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  // Unfreezing masks with FreezePosition, so position flags survive while rotation flags are
  // cleared, including ones set singly through SetConstraints.
  SetConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                        : constraints_ & RigidbodyConstraints::FreezePosition);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  // Infinity does not mean unlimited here: like NaN, it falls back to 7, the member's default.
  maxAngularVelocity_ = std::max(0.f, Finite(radiansPerSecond, 7.f));
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  collisionDetection_ = mode;
  if (state_ && state_->body) Changed(false);
}

void Rigidbody::SetSleepThreshold(float threshold) {
  sleepThreshold_ = std::max(0.f, Finite(threshold, 0.005f));
  if (state_ && state_->body) Changed(false);
}

// ---- mass properties ------------------------------------------------------------------------------------------------

Vector3 Rigidbody::centerOfMass() const {
  // Without a body, a centre that would come from the colliders is not known and reads as zero.
  if (const detail::BodyState* s = Live()) return detail::FromBt(s->localFrame.getOrigin());
  return explicitCenterOfMass_ ? centerOfMass_ : Vector3::zero();
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
  centerOfMass_ = local;
  explicitCenterOfMass_ = true;
  Changed(true);
}

void Rigidbody::ResetCenterOfMass() {
  explicitCenterOfMass_ = false;
  Changed(true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (const detail::BodyState* s = Live()) return detail::FromBt(s->body->getCenterOfMassPosition());
  // Scale is left out because the centre is kept in unscaled units.
  return transform()->position() + transform()->rotation() * centerOfMass();
}

Vector3 Rigidbody::inertiaTensor() const {
  if (const detail::BodyState* s = Live()) return s->inertia;
  // Without a body this gives the inertia of a solid unit cube, m·(1² + 1²)/12 = m/6 per axis; a
  // mass of 3 yields 0.5.
  return explicitInertia_ ? inertiaTensor_ : Vector3::one() * (mass_ / 6.f);
}

void Rigidbody::SetInertiaTensor(Vector3 principalMoments) {
  inertiaTensor_ = principalMoments;
  explicitInertia_ = true;
  Changed(true);
}

void Rigidbody::ResetInertiaTensor() {
  explicitInertia_ = false;
  Changed(true);
}

Quaternion Rigidbody::inertiaTensorRotation() const {
  if (const detail::BodyState* s = Live()) return detail::RotationOf(s->localFrame);
  return Quaternion::identity();
}

// ---- state ----------------------------------------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
  if (const detail::BodyState* s = Live()) return detail::FromBt(s->body->getLinearVelocity());
  return initialVelocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (detail::BodyState* s = Live()) {
    if (isKinematic_) return;
    // The linear factor scales each axis: a factor of (1, 0, 1) turns (2, 5, 3) into (2, 0, 3), so
    // an axis with factor 0 gains no speed.
    s->body->setLinearVelocity(detail::ToBt(velocity) * s->body->getLinearFactor());
    s->body->activate(true);
  } else {
    // Read back by velocity() until a body exists; being kinematic does not block this path.
    initialVelocity_ = velocity;
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (const detail::BodyState* s = Live()) return detail::FromBt(s->body->getAngularVelocity());
  return initialAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  if (detail::BodyState* s = Live()) {
    if (isKinematic_) return;
    s->body->setAngularVelocity(detail::ToBt(velocity) * s->body->getAngularFactor());
    s->body->activate(true);
  } else {
    initialAngularVelocity_ = velocity;
  }
}

Vector3 Rigidbody::position() const {
  if (const detail::BodyState* s = Live()) return s->scene->BodyPose(*s).position;
  return transform()->position();
}

Quaternion Rigidbody::rotation() const {
  if (const detail::BodyState* s = Live()) return s->scene->BodyPose(*s).rotation;
  return transform()->rotation();
}

void Rigidbody::SetPosition(Vector3 position) {
  transform()->SetPosition(position);
  if (detail::BodyState* s = Live()) {
    // The teleport pose is read back from the transform, so the transform must be written first.
    // The stamp is taken last so that it covers that write.
    s->scene->Teleport(*s, detail::TransformPose(*transform()));
    s->stamp = detail::ChainStamp(transform(), nullptr);
  }
}

void Rigidbody::SetRotation(Quaternion rotation) {
  transform()->SetRotation(rotation);
  if (detail::BodyState* s = Live()) {
    s->scene->Teleport(*s, detail::TransformPose(*transform()));
    s->stamp = detail::ChainStamp(transform(), nullptr);
  }
}

void Rigidbody::MovePosition(Vector3 position) {
  detail::BodyState* s = Live();
  if (!s || !isKinematic_) {
    SetPosition(position);
    return;
  }
  // With no target pending, both halves start from the current pose, so moving only the position
  // keeps the rotation. A MoveRotation that follows finds the flag set and changes just its half;
  // seeding again would discard the position.
  if (!s->hasMoveTarget) s->moveTarget = s->scene->BodyPose(*s);
  s->moveTarget.position = position;
  s->hasMoveTarget = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  detail::BodyState* s = Live();
  if (!s || !isKinematic_) {
    SetRotation(rotation);
    return;
  }
  if (!s->hasMoveTarget) s->moveTarget = s->scene->BodyPose(*s);
  s->moveTarget.rotation = rotation.normalized();
  s->hasMoveTarget = true;
}

bool Rigidbody::IsSleeping() const {
  const detail::BodyState* s = Live();
  return s && s->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  detail::BodyState* s = Live();
  // DISABLE_DEACTIVATION marks a body that must stay awake, so the request is ignored.
  if (!s || isKinematic_ || s->body->getActivationState() == DISABLE_DEACTIVATION) return;
  s->body->setLinearVelocity(btVector3(0, 0, 0));
  s->body->setAngularVelocity(btVector3(0, 0, 0));
  s->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (detail::BodyState* s = Live()) s->body->activate(true);
}

// ---- forces ---------------------------------------------------------------------------------------------------------

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // Input can gather before the body is built, as no flush or body is needed. Without state the
  // force is dropped, not saved as velocities are.
  detail::BodyState* s = state_.get();
  if (!s || isKinematic_ || !detail::IsFiniteVector(force)) return;
  const float dt = gameObject()->world()->TimeData().fixedDeltaTime;
  const btVector3 f = detail::ToBt(force);
  // Force and Impulse gather as impulse, whose effect depends on mass; the other two gather as
  // velocity change. With dt 0.02 and mass 4, a Force of 100 adds impulse 2, worth 0.5 of speed,
  // while an Acceleration of 100 adds 2 whatever the mass.
  switch (mode) {
    case ForceMode::Force: s->linearImpulse += f * dt; break;
    case ForceMode::Acceleration: s->linearDeltaV += f * dt; break;
    case ForceMode::Impulse: s->linearImpulse += f; break;
    case ForceMode::VelocityChange: s->linearDeltaV += f; break;
  }
  s->hasInput = true;
}

void Rigidbody::AddRelativeForce(Vector3 localForce, ForceMode mode) {
  AddForce(transform()->rotation() * localForce, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  detail::BodyState* s = state_.get();
  if (!s || isKinematic_ || !detail::IsFiniteVector(torque)) return;
  const float dt = gameObject()->world()->TimeData().fixedDeltaTime;
  const btVector3 t = detail::ToBt(torque);
  switch (mode) {
    case ForceMode::Force: s->angularImpulse += t * dt; break;
    case ForceMode::Acceleration: s->angularDeltaV += t * dt; break;
    case ForceMode::Impulse: s->angularImpulse += t; break;
    case ForceMode::VelocityChange: s->angularDeltaV += t; break;
  }
  s->hasInput = true;
}

void Rigidbody::AddRelativeTorque(Vector3 localTorque, ForceMode mode) {
  AddTorque(transform()->rotation() * localTorque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  // Checked here too, so that worldCenterOfMass does not flush the scene for a force that would be
  // dropped.
  if (!state_ || isKinematic_) return;
  AddForce(force, mode);
  // The order of the cross product sets the direction of spin. A force of (0, 10, 0) applied 2
  // units along x from the centre gives a torque of (0, 0, 20).
  AddTorque(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  if (const detail::BodyState* s = Live()) {
    // Despite its name, the Bullet call takes an offset from the centre of mass in world axes,
    // hence the plain subtraction.
    return detail::FromBt(s->body->getVelocityInLocalPoint(detail::ToBt(worldPoint) - s->body->getCenterOfMassPosition()));
  }
  return initialVelocity_ + Vector3::Cross(initialAngularVelocity_, worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::GetRelativePointVelocity(Vector3 localPoint) const {
  return GetPointVelocity(transform()->TransformPoint(localPoint));
}

}  // namespace engine
