/*
 * Simulates a rigid body in several substeps inside one fixed step, so that forces can react to
 * motion finer than the engine's own step. FixedUpdate copies the body's state, then raises the
 * three substep events in order; subscribers add forces, and Integrate advances the copied state
 * before the next substep. The same forces are summed over the whole step and handed to the real
 * body once at the end. The copied motion itself is never written back.
 */
#include "game/vehicle/NRigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace crag {

using engine::Quaternion;
using engine::RigidbodyConstraints;
using engine::Vector3;

NRigidbody::NRigidbody(const NRigidbody& other)
    : engine::Behaviour(other),
      targetRigidbody(other.targetRigidbody),
      targetTransform(other.targetTransform),
      substeps(other.substeps),
      enableAddPhysics(other.enableAddPhysics),
      gravity(other.gravity) {}

void NRigidbody::Awake() {
  if (!targetRigidbody) targetRigidbody = GetComponent<engine::Rigidbody>();
  if (!targetTransform) targetTransform = transform();
}

// An ordinary force lasts one substep, a final one the whole fixed step. With a step of 0.02 s and
// 4 substeps, 100 N added in every substep gives 4 x 0.5 = 2 N s, the same as 100 N added once as
// final. torqueOnlyForce turns the body through the same lever but adds no linear push.
void NRigidbody::AddForceAtPosition(Vector3 force, Vector3 position, bool forceIsFinal,
                                    std::optional<Vector3> torqueOnlyForce) {
  const float span = forceIsFinal ? fdt : dt;
  const Vector3 lever = position - centerOfMass;
  const Vector3 linear = force * span;
  Vector3 angular = Vector3::Cross(lever, force) * span;
  if (torqueOnlyForce) angular += Vector3::Cross(lever, *torqueOnlyForce) * span;
  // Two sums are kept: the step totals go to the real body, the substep sums feed the next
  // Integrate.
  impulse += linear;
  angularImpulse += angular;
  substepImpulse += linear;
  substepAngularImpulse += angular;
}

void NRigidbody::AddTorque(Vector3 torque, bool final) {
  const Vector3 angular = torque * (final ? fdt : dt);
  angularImpulse += angular;
  substepAngularImpulse += angular;
}

// Velocity of a point fixed to the body: the centre's velocity plus what the spin adds at that
// distance.
Vector3 NRigidbody::GetPointVelocity(Vector3 worldPoint) const {
  return velocity + Vector3::Cross(angularVelocity, worldPoint - centerOfMass);
}

Vector3 NRigidbody::TransformPosition(Vector3 local) const { return localToWorldMatrix.MultiplyPoint3x4(local); }

// Carries a world point along with the latest substep: it turns about the centre of mass as it was
// before the move, then shifts. Before the first Integrate of a step both deltas are neutral and
// the point stays put.
Vector3 NRigidbody::MoveWithStep(Vector3 worldPoint) const {
  return stepRotationDelta * (worldPoint - previousCenterOfMass) + previousCenterOfMass + stepPositionDelta;
}

Vector3 NRigidbody::Masked(Vector3 v, bool angular) const {
  using C = RigidbodyConstraints;
  if (engine::HasAny(constraints, angular ? C::FreezeRotationX : C::FreezePositionX)) v.x = 0.f;
  if (engine::HasAny(constraints, angular ? C::FreezeRotationY : C::FreezePositionY)) v.y = 0.f;
  if (engine::HasAny(constraints, angular ? C::FreezeRotationZ : C::FreezePositionZ)) v.z = 0.f;
  return v;
}

// The inertia values belong to the body's principal axes, so the vector is turned into that frame,
// divided per axis and turned back. An axis without positive inertia yields 0, so no torque can
// spin it.
Vector3 NRigidbody::InverseInertiaTimes(Vector3 v) const {
  const Quaternion frame = nRotation * inertiaRotation;
  Vector3 local = Quaternion::Inverse(frame) * v;
  local.x = inertia.x > 0.f ? local.x / inertia.x : 0.f;
  local.y = inertia.y > 0.f ? local.y / inertia.y : 0.f;
  local.z = inertia.z > 0.f ? local.z / inertia.z : 0.f;
  return frame * local;
}

// Taking the real state afresh each step keeps errors of the substep simulation from building up.
void NRigidbody::SyncFromBody(const engine::Rigidbody& body) {
  mass = body.mass();
  drag = body.drag();
  angularDrag = body.angularDrag();
  useGravity = body.useGravity();
  constraints = body.constraints();
  centerOfMass = body.worldCenterOfMass();
  inertia = body.inertiaTensor();
  inertiaRotation = body.inertiaTensorRotation();
  velocity = body.velocity();
  angularVelocity = body.angularVelocity();
  const engine::Transform* pose = targetTransform ? targetTransform.get() : transform();
  nPosition = pose->position();
  nRotation = pose->rotation();
  localToWorldMatrix = pose->localToWorldMatrix();
  worldToLocalMatrix = pose->worldToLocalMatrix();
  previousCenterOfMass = centerOfMass;
  stepPositionDelta = Vector3::zero();
  stepRotationDelta = Quaternion::identity();
}

// Velocities change first and the pose then moves with the new values. For example, a linear
// impulse of 500 N s on 1000 kg adds 0.5 units/s, which already counts in this substep's movement.
void NRigidbody::Integrate(Vector3 linear, Vector3 angular) {
  if (mass > 0.f) velocity += Masked(linear / mass, false);
  angularVelocity += Masked(InverseInertiaTimes(angular), true);
  const float spin = angularVelocity.magnitude() * dt;
  stepPositionDelta = velocity * dt;
  // A spin of 2 rad/s over 0.005 s turns 0.01 rad, about 0.57 degrees. Without spin there is no
  // axis to turn about.
  stepRotationDelta = spin > 0.f ? Quaternion::AngleAxis(spin * engine::Mathf::Rad2Deg, angularVelocity)
                                 : Quaternion::identity();
  // MoveWithStep pivots on this point, so it must be saved before the pose moves and before
  // centerOfMass advances.
  previousCenterOfMass = centerOfMass;
  nPosition = MoveWithStep(nPosition);
  centerOfMass += stepPositionDelta;
  // Repeated products drift away from unit length, so the rotation is normalized every time.
  nRotation = (stepRotationDelta * nRotation).normalized();
  localToWorldMatrix = engine::Matrix4x4::TRS(nPosition, nRotation, Vector3::one());
  // The inverse pose: first remove the position, then undo the rotation.
  worldToLocalMatrix = engine::Matrix4x4::TRS(Vector3::zero(), Quaternion::Inverse(nRotation), Vector3::one()) *
                       engine::Matrix4x4::Translate(-nPosition);
}

void NRigidbody::FixedUpdate() {
  engine::Rigidbody* body = targetRigidbody.get();
  // Cleared before the early return, so impulses gathered outside the substeps are dropped even
  // when no simulation runs.
  impulse = angularImpulse = Vector3::zero();
  if (!body || body->isKinematic()) return;
  // At least one substep, which also keeps the division below away from zero.
  substepCount = std::max(1, substeps);
  fdt = engine::Time::fixedDeltaTime();
  dt = fdt / static_cast<float>(substepCount);
  SyncFromBody(*body);
  // The whole step's gravity goes into the copied velocity before the first substep: -20 over 0.02
  // s gives -0.4. It stays out of the impulse, because GravityCustom already applies that pull to
  // the real body.
  velocity += Masked(gravity * fdt, false);
  const float start = engine::Time::fixedTime();
  for (int i = 0; i < substepCount; ++i) {
    t = start + static_cast<float>(i) * dt;
    substepIndex = i;
    // Reset before the first event, so forces added in any of the three events count in this
    // substep.
    substepImpulse = substepAngularImpulse = Vector3::zero();
    OnPrePhysicsSubstep.Invoke(dt, t);
    OnPhysicsSubstep.Invoke(dt, t, i);
    OnPostPhysicsSubstep.Invoke(dt, t);
    Integrate(substepImpulse, substepAngularImpulse);
  }
  // With this off the substeps still run and raise their events, but the real body receives
  // nothing from here.
  if (enableAddPhysics) {
    body->AddForce(impulse, engine::ForceMode::Impulse);
    body->AddTorque(angularImpulse, engine::ForceMode::Impulse);
  }
  impulse = angularImpulse = Vector3::zero();
}

}  // namespace crag
