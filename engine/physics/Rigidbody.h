#pragma once
// A simulated body. Created from its object's transform when enabled; after every fixed step the simulated pose
// is written back to the transform. Moving the transform by code teleports the body before the next step
// (velocity kept); a kinematic body follows its transform, or MovePosition/MoveRotation, which give it the
// velocity that pushes what it touches.
//
// Forces and impulses added during a step are applied together at the simulation step, after FixedUpdate:
//   v ← (v + Δv) / (1 + dt·drag),  ω ← (ω + Δω) / (1 + dt·angularDrag)   (Δ from forces, impulses and gravity)
// then the contact and joint solver runs and positions integrate. velocity() reads the value of the last step
// until then. Constraints (freeze flags) hold exactly: a frozen axis never moves.
//
// Mass properties: centerOfMass and inertiaTensor are computed from the solid colliders (uniform density) unless
// set; the inertia is taken about the centre of mass in use.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace detail {
struct BodyState;
class PhysicsScene;
}  // namespace detail

class Rigidbody final : public Component {
 public:
  Rigidbody();
  Rigidbody(const Rigidbody& other);  // settings only
  ~Rigidbody() override;

  // ---- settings ----
  [[nodiscard]] float mass() const { return mass_; }
  void SetMass(float mass);
  [[nodiscard]] float drag() const { return drag_; }
  void SetDrag(float drag);
  [[nodiscard]] float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  [[nodiscard]] bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use) { useGravity_ = use; }
  [[nodiscard]] bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  [[nodiscard]] bool detectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool detect);
  [[nodiscard]] RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  [[nodiscard]] bool freezeRotation() const { return HasAny(constraints_, RigidbodyConstraints::FreezeRotation); }
  void SetFreezeRotation(bool freeze);
  [[nodiscard]] float maxAngularVelocity() const { return maxAngularVelocity_; }  // rad/s
  void SetMaxAngularVelocity(float radiansPerSecond);
  [[nodiscard]] RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }
  [[nodiscard]] CollisionDetectionMode collisionDetectionMode() const { return collisionDetection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode);
  // Mass-normalised kinetic energy below which the body may sleep; 0 keeps it awake for good (driven bodies).
  [[nodiscard]] float sleepThreshold() const { return sleepThreshold_; }
  void SetSleepThreshold(float threshold);

  // ---- mass properties ----
  // Local to the transform (unscaled units).
  [[nodiscard]] Vector3 centerOfMass() const;
  void SetCenterOfMass(Vector3 local);
  void ResetCenterOfMass();
  [[nodiscard]] Vector3 worldCenterOfMass() const;
  // Principal moments (kg·m²) about the centre of mass, in the frame inertiaTensorRotation() (local).
  [[nodiscard]] Vector3 inertiaTensor() const;
  void SetInertiaTensor(Vector3 principalMoments);
  void ResetInertiaTensor();
  [[nodiscard]] Quaternion inertiaTensorRotation() const;

  // ---- state ----
  [[nodiscard]] Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  [[nodiscard]] Vector3 angularVelocity() const;  // rad/s, world
  void SetAngularVelocity(Vector3 velocity);
  [[nodiscard]] Vector3 position() const;  // the transform's position as simulated
  [[nodiscard]] Quaternion rotation() const;
  // Teleport now (body and transform); velocity is kept.
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  // Kinematic: move there during the next step, with the velocity that takes. Dynamic: teleport.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);
  [[nodiscard]] bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // ---- forces ----
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 localTorque, ForceMode mode = ForceMode::Force);
  // A force at a world point: the force plus its moment about the centre of mass.
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  // Velocity of the body at a world point (v + ω × r).
  [[nodiscard]] Vector3 GetPointVelocity(Vector3 worldPoint) const;
  [[nodiscard]] Vector3 GetRelativePointVelocity(Vector3 localPoint) const;

  void OnEnable() override;
  void OnDisable() override;

  // Internal to the physics module.
  [[nodiscard]] detail::BodyState* State() const { return state_.get(); }

 private:
  friend class detail::PhysicsScene;
  [[nodiscard]] detail::BodyState* Live() const;  // the state with its body built, or null when not enabled
  void Changed(bool rebuild);                      // pushes settings (and rebuilds mass properties if asked)

  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.f;
  float sleepThreshold_ = 0.005f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool detectCollisions_ = true;
  bool explicitCenterOfMass_ = false;
  bool explicitInertia_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
  Vector3 centerOfMass_{};
  Vector3 inertiaTensor_{1.f, 1.f, 1.f};
  Vector3 initialVelocity_{};          // set before the body exists
  Vector3 initialAngularVelocity_{};
  std::unique_ptr<detail::BodyState> state_;
};

}  // namespace engine
