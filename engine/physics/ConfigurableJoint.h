#pragma once
// A six-axis joint between this object's Rigidbody and connectedBody (the world when none is set). The joint
// frame has x = axis and y = secondaryAxis (made orthogonal), both local to this object, at `anchor`; when the
// joint becomes active a copy of that frame is fixed to the connected body, and positions and angles are this
// frame measured in that copy (so a wheel spinning about a free x keeps a steady suspension axis).
//
// Each linear and angular axis is Locked, Limited or Free: limited linear axes share linearLimit (±limit),
// angular x uses low/highAngularXLimit, y and z ±angularY/ZLimit (degrees; angular limits are hard). A linear
// limit with linearLimitSpring.spring > 0 is soft: beyond it a spring and damper push the body back, inside it
// nothing acts. x/y/z drives pull the position towards targetPosition, each capped at its maximum force. Springs
// and dampers are implicit rows of the physics solver, solved together with the contacts: stiff ones stay stable,
// and a body resting on a sprung wheel that stands on the ground sinks by its load over the stiffness, whatever
// the damper. Angular drives and break forces are not modelled.
//
// The connected anchor and the rest orientation are taken once (with autoConfigureConnectedAnchor) and kept in
// both bodies' local spaces, so a later change of centre of mass does not move the joint's rest point.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointTypes.h"

namespace engine {

class Rigidbody;

namespace detail {
struct JointState;
class PhysicsScene;
}  // namespace detail

class ConfigurableJoint final : public Component {
 public:
  ConfigurableJoint();
  ConfigurableJoint(const ConfigurableJoint& other);  // settings only
  ~ConfigurableJoint() override;

  [[nodiscard]] Rigidbody* connectedBody() const { return connectedBody_.get(); }
  [[nodiscard]] const Ref<Rigidbody>& connectedBodyRef() const { return connectedBody_; }
  void SetConnectedBody(Rigidbody* body);
  [[nodiscard]] Vector3 anchor() const { return anchor_; }
  void SetAnchor(Vector3 local);
  [[nodiscard]] Vector3 axis() const { return axis_; }
  void SetAxis(Vector3 local);
  [[nodiscard]] Vector3 secondaryAxis() const { return secondaryAxis_; }
  void SetSecondaryAxis(Vector3 local);
  [[nodiscard]] bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool automatic);
  // Local to the connected body (world space without one).
  [[nodiscard]] Vector3 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vector3 anchor);
  [[nodiscard]] bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);

  [[nodiscard]] ConfigurableJointMotion xMotion() const { return motion_[0]; }
  [[nodiscard]] ConfigurableJointMotion yMotion() const { return motion_[1]; }
  [[nodiscard]] ConfigurableJointMotion zMotion() const { return motion_[2]; }
  [[nodiscard]] ConfigurableJointMotion angularXMotion() const { return motion_[3]; }
  [[nodiscard]] ConfigurableJointMotion angularYMotion() const { return motion_[4]; }
  [[nodiscard]] ConfigurableJointMotion angularZMotion() const { return motion_[5]; }
  void SetXMotion(ConfigurableJointMotion m) { motion_[0] = m; }
  void SetYMotion(ConfigurableJointMotion m) { motion_[1] = m; }
  void SetZMotion(ConfigurableJointMotion m) { motion_[2] = m; }
  void SetAngularXMotion(ConfigurableJointMotion m) { motion_[3] = m; }
  void SetAngularYMotion(ConfigurableJointMotion m) { motion_[4] = m; }
  void SetAngularZMotion(ConfigurableJointMotion m) { motion_[5] = m; }

  [[nodiscard]] SoftJointLimit linearLimit() const { return linearLimit_; }
  void SetLinearLimit(SoftJointLimit limit) { linearLimit_ = limit; }
  [[nodiscard]] SoftJointLimitSpring linearLimitSpring() const { return linearLimitSpring_; }
  void SetLinearLimitSpring(SoftJointLimitSpring spring) { linearLimitSpring_ = spring; }
  [[nodiscard]] SoftJointLimit lowAngularXLimit() const { return lowAngularXLimit_; }
  void SetLowAngularXLimit(SoftJointLimit limit) { lowAngularXLimit_ = limit; }
  [[nodiscard]] SoftJointLimit highAngularXLimit() const { return highAngularXLimit_; }
  void SetHighAngularXLimit(SoftJointLimit limit) { highAngularXLimit_ = limit; }
  [[nodiscard]] SoftJointLimit angularYLimit() const { return angularYLimit_; }
  void SetAngularYLimit(SoftJointLimit limit) { angularYLimit_ = limit; }
  [[nodiscard]] SoftJointLimit angularZLimit() const { return angularZLimit_; }
  void SetAngularZLimit(SoftJointLimit limit) { angularZLimit_ = limit; }

  [[nodiscard]] JointDrive xDrive() const { return drive_[0]; }
  [[nodiscard]] JointDrive yDrive() const { return drive_[1]; }
  [[nodiscard]] JointDrive zDrive() const { return drive_[2]; }
  void SetXDrive(JointDrive drive) { drive_[0] = drive; }
  void SetYDrive(JointDrive drive) { drive_[1] = drive; }
  void SetZDrive(JointDrive drive) { drive_[2] = drive; }
  // In the joint frame: where the drives pull this body's anchor relative to the connected anchor, and at what
  // velocity.
  [[nodiscard]] Vector3 targetPosition() const { return targetPosition_; }
  void SetTargetPosition(Vector3 target) { targetPosition_ = target; }
  [[nodiscard]] Vector3 targetVelocity() const { return targetVelocity_; }
  void SetTargetVelocity(Vector3 target) { targetVelocity_ = target; }

  // The joint's current position along its x, y, z axes (this anchor relative to the connected anchor); zero
  // while the joint is not active.
  [[nodiscard]] Vector3 CurrentPosition() const;

  void OnEnable() override;
  void OnDisable() override;

  // Internal to the physics module.
  [[nodiscard]] detail::JointState* State() const { return state_.get(); }

 private:
  friend class detail::PhysicsScene;
  void FrameChanged();  // anchors, axes or bodies changed: rebuild the constraint

  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_{};
  Vector3 axis_{1.f, 0.f, 0.f};
  Vector3 secondaryAxis_{0.f, 1.f, 0.f};
  Vector3 connectedAnchor_{};
  bool autoConfigureConnectedAnchor_ = true;
  bool enableCollision_ = false;
  ConfigurableJointMotion motion_[6] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                        ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                        ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
  SoftJointLimit linearLimit_{};
  SoftJointLimitSpring linearLimitSpring_{};
  SoftJointLimit lowAngularXLimit_{};
  SoftJointLimit highAngularXLimit_{};
  SoftJointLimit angularYLimit_{};
  SoftJointLimit angularZLimit_{};
  JointDrive drive_[3]{};
  Vector3 targetPosition_{};
  Vector3 targetVelocity_{};
  std::unique_ptr<detail::JointState> state_;
};

}  // namespace engine
