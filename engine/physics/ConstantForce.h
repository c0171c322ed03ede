#pragma once
// Adds the same force and torque to its object's Rigidbody every fixed step, after FixedUpdate (so a value
// written in FixedUpdate applies in that step). relative* are in the body's local axes.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class ConstantForce final : public Behaviour {
 public:
  ConstantForce() = default;
  ConstantForce(const ConstantForce& other) = default;

  [[nodiscard]] Vector3 force() const { return force_; }
  void SetForce(Vector3 force) { force_ = force; }
  [[nodiscard]] Vector3 relativeForce() const { return relativeForce_; }
  void SetRelativeForce(Vector3 force) { relativeForce_ = force; }
  [[nodiscard]] Vector3 torque() const { return torque_; }
  void SetTorque(Vector3 torque) { torque_ = torque; }
  [[nodiscard]] Vector3 relativeTorque() const { return relativeTorque_; }
  void SetRelativeTorque(Vector3 torque) { relativeTorque_ = torque; }

  void OnEnable() override;
  void OnDisable() override;
  // Called by the physics step.
  void Apply();

 private:
  Vector3 force_{};
  Vector3 relativeForce_{};
  Vector3 torque_{};
  Vector3 relativeTorque_{};
};

}  // namespace engine
