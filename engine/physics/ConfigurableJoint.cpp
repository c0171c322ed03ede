/*
 * Holds the joint's settings and keeps the physics scene informed of them. Enabling registers the
 * joint with the scene and disabling removes it; in between, the setters defined here store a
 * value and, while state_ exists, report the change through JointChanged. Changes to anchors, axes
 * or the connected body also discard the frames already taken.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// state_ is deliberately not copied: it belongs to the source's registration, so the copy starts
// without one.
ConfigurableJoint::ConfigurableJoint(const ConfigurableJoint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      secondaryAxis_(other.secondaryAxis_),
      connectedAnchor_(other.connectedAnchor_),
      autoConfigureConnectedAnchor_(other.autoConfigureConnectedAnchor_),
      enableCollision_(other.enableCollision_),
      linearLimit_(other.linearLimit_),
      linearLimitSpring_(other.linearLimitSpring_),
      lowAngularXLimit_(other.lowAngularXLimit_),
      highAngularXLimit_(other.highAngularXLimit_),
      angularYLimit_(other.angularYLimit_),
      angularZLimit_(other.angularZLimit_),
      targetPosition_(other.targetPosition_),
      targetVelocity_(other.targetVelocity_) {
  for (int i = 0; i < 6; ++i) motion_[i] = other.motion_[i];
  for (int i = 0; i < 3; ++i) drive_[i] = other.drive_[i];
}

// Constructor and destructor are defined here because the header only forward-declares JointState,
// which unique_ptr must see complete to delete it.
ConfigurableJoint::ConfigurableJoint() = default;
ConfigurableJoint::~ConfigurableJoint() = default;

void ConfigurableJoint::OnEnable() { gameObject()->world()->System<PhysicsWorld>().Scene().AddJoint(*this); }

void ConfigurableJoint::OnDisable() {
  // Looked up with FindSystem, whose result may be null; then there is no scene to leave.
  if (auto* physics = gameObject()->world()->FindSystem<PhysicsWorld>()) physics->Scene().RemoveJoint(*this);
}

void ConfigurableJoint::FrameChanged() {
  if (!state_) return;
  // Cleared before JointChanged so that the scene sees the frames as stale. Without state_ the
  // stored setting alone is enough.
  state_->framesTaken = false;
  if (PhysicsWorld* physics = gameObject()->world()->FindSystem<PhysicsWorld>()) physics->Scene().JointChanged(*state_);
}

void ConfigurableJoint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  FrameChanged();
}

void ConfigurableJoint::SetAnchor(Vector3 local) {
  anchor_ = local;
  FrameChanged();
}

void ConfigurableJoint::SetAxis(Vector3 local) {
  axis_ = local;
  FrameChanged();
}

void ConfigurableJoint::SetSecondaryAxis(Vector3 local) {
  secondaryAxis_ = local;
  FrameChanged();
}

void ConfigurableJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
  autoConfigureConnectedAnchor_ = automatic;
  FrameChanged();
}

void ConfigurableJoint::SetConnectedAnchor(Vector3 anchor) {
  connectedAnchor_ = anchor;
  // An explicit anchor switches automatic configuration off, so the value just given stands.
  autoConfigureConnectedAnchor_ = false;
  FrameChanged();
}

void ConfigurableJoint::SetEnableCollision(bool enable) {
  // Unlike the frame setters, this leaves framesTaken alone, so toggling collision does not move
  // the joint's rest pose.
  enableCollision_ = enable;
  if (!state_) return;
  if (PhysicsWorld* physics = gameObject()->world()->FindSystem<PhysicsWorld>()) physics->Scene().JointChanged(*state_);
}

Vector3 ConfigurableJoint::CurrentPosition() const {
  if (!state_ || !state_->constraint) return Vector3::zero();
  if (PhysicsWorld* physics = gameObject()->world()->FindSystem<PhysicsWorld>()) physics->Scene().Flush();
  // Checked again because Flush applies pending scene changes and can leave the joint without a
  // constraint.
  if (!state_->constraint) return Vector3::zero();
  // Bullet caches the pivot offsets, so they are recomputed from the bodies' current transforms
  // before being read.
  state_->constraint->calculateTransforms();
  return {state_->constraint->getRelativePivotPosition(0), state_->constraint->getRelativePivotPosition(1),
          state_->constraint->getRelativePivotPosition(2)};
}

}  // namespace engine
