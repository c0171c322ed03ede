#pragma once
// Runs a vehicle's wheels in substeps of the engine's fixed step. Each fixed step it takes the body's state,
// raises the pre, main and post substep events `substeps` times, and afterwards hands the collected forces and
// torques to the rigid body as one impulse pair (only while enableAddPhysics is set).
//
// Units: what is collected are impulses. A force added with forceIsFinal false acts for the current substep
// (impulse F·dt/substeps); a final force acts for the whole fixed step (impulse F·dt). So n substeps that each add
// the same force F give the same impulse as one final F, whatever n is. Moments are taken about the body's
// centre of mass, where the engine applies the linear impulse.
//
// Between substeps the wrapper moves its own copy of the body's state with what was collected so far (velocity,
// spin, pose) and with `gravity`, so a later substep sees what an earlier one did; the engine body itself moves
// once, in the physics step after FixedUpdate.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Rigidbody;
}

namespace crag {

class NRigidbody final : public engine::Behaviour {
 public:
  NRigidbody() = default;
  NRigidbody(const NRigidbody& other);  // settings only; the copy's events start empty

  // ---- settings ----
  engine::Ref<engine::Rigidbody> targetRigidbody;  // default: the Rigidbody on this object
  engine::Ref<engine::Transform> targetTransform;  // default: this object's transform
  int substeps = 2;
  bool enableAddPhysics = true;
  // An acceleration the body gets in this step's physics besides what the substeps collect (the vehicle's own
  // gravity, set by GravityCustom): the substeps see the body moving as the step will leave it, so a tyre that
  // holds the vehicle still holds it against this step's pull too.
  engine::Vector3 gravity{};

  // (substep length, time at the substep's start) and, for the main event, the substep index from 0.
  engine::Event<float, float> OnPrePhysicsSubstep;
  engine::Event<float, float, int> OnPhysicsSubstep;
  engine::Event<float, float> OnPostPhysicsSubstep;

  // A force at a world point: its impulse and its moment about the centre of mass. torqueOnlyForce, when given,
  // adds only its moment about the same point.
  void AddForceAtPosition(engine::Vector3 force, engine::Vector3 position, bool forceIsFinal = false,
                          std::optional<engine::Vector3> torqueOnlyForce = std::nullopt);
  void AddTorque(engine::Vector3 torque, bool final = false);

  // ---- the state of the current substep (valid inside the substep events) ----
  [[nodiscard]] engine::Vector3 GetPointVelocity(engine::Vector3 worldPoint) const;
  [[nodiscard]] engine::Vector3 TransformPosition(engine::Vector3 local) const;
  [[nodiscard]] engine::Vector3 TransformForward() const { return nRotation * engine::Vector3::forward(); }
  [[nodiscard]] engine::Vector3 TransformRight() const { return nRotation * engine::Vector3::right(); }
  [[nodiscard]] engine::Vector3 TransformUp() const { return nRotation * engine::Vector3::up(); }
  // How the body moved over the last finished substep: a world point fixed to the body moves from p to
  // StepRotationDelta() * (p - com before) + com before + StepPositionDelta(). MoveWithStep does that.
  [[nodiscard]] engine::Vector3 StepPositionDelta() const { return stepPositionDelta; }
  [[nodiscard]] engine::Quaternion StepRotationDelta() const { return stepRotationDelta; }
  [[nodiscard]] engine::Vector3 MoveWithStep(engine::Vector3 worldPoint) const;
  [[nodiscard]] int Substeps() const { return substepCount; }
  // Index of the substep being run (0 for the first of each fixed step).
  [[nodiscard]] int CurrentSubstep() const { return substepIndex; }
  // What has been collected this fixed step and not yet handed to the body.
  [[nodiscard]] engine::Vector3 PendingImpulse() const { return impulse; }
  [[nodiscard]] engine::Vector3 PendingAngularImpulse() const { return angularImpulse; }

  float dt = 0.f;   // substep length
  float fdt = 0.f;  // fixed step length
  float t = 0.f;    // time at the start of the current substep
  float mass = 0.f;
  float drag = 0.f;
  float angularDrag = 0.f;
  bool useGravity = false;
  engine::Vector3 centerOfMass{};  // world
  engine::Vector3 inertia{};       // principal moments
  engine::Quaternion inertiaRotation{};
  engine::Vector3 velocity{};
  engine::Vector3 angularVelocity{};
  engine::Vector3 nPosition{};  // the transform's position
  engine::Quaternion nRotation{};
  engine::Matrix4x4 localToWorldMatrix = engine::Matrix4x4::identity();
  engine::Matrix4x4 worldToLocalMatrix = engine::Matrix4x4::identity();

  void Awake() override;
  void FixedUpdate() override;

 private:
  void SyncFromBody(const engine::Rigidbody& body);
  void Integrate(engine::Vector3 linear, engine::Vector3 angular);  // advances the own state by one substep
  [[nodiscard]] engine::Vector3 InverseInertiaTimes(engine::Vector3 v) const;
  [[nodiscard]] engine::Vector3 Masked(engine::Vector3 v, bool angular) const;

  int substepCount = 1;
  int substepIndex = 0;
  engine::RigidbodyConstraints constraints = engine::RigidbodyConstraints::None;
  engine::Vector3 impulse{};         // this fixed step
  engine::Vector3 angularImpulse{};
  engine::Vector3 substepImpulse{};  // this substep, for the own state
  engine::Vector3 substepAngularImpulse{};
  engine::Vector3 stepPositionDelta{};
  engine::Quaternion stepRotationDelta{};
  engine::Vector3 previousCenterOfMass{};
};

}  // namespace crag
