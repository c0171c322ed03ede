// PhysicsScene: building bodies and joints from their components.

#include <algorithm>
#include <cmath>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/MassProperties.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// Turns Rigidbody, Collider and ConfigurableJoint components into Bullet bodies, shapes and
// constraints. RebuildBody takes the body's joints down, works out a mass frame from its solid
// colliders, picks a shape and leaves mass, freezing, sleep and sweep settings to ApplySettings.
// BuildJoint hangs a constraint between two finished bodies, or a body and the world, converting
// its anchor frames with the localFrame RebuildBody stored. A joint's dirty flag links the two: a
// rebuild sets it, BuildJoint clears it. Bullet places a body at its centre of mass, so poses pass
// through localFrame on the way in.
bool IsIdentity(const btTransform& t) {
  return t.getOrigin() == btVector3(0, 0, 0) && t.getBasis() == btMatrix3x3::getIdentity();
}

// Builds an orthonormal basis whose x is the joint axis and whose y is the part of `secondary` at
// right angles to it. Axis (1,0,0) with secondary (1,1,0) gives y (0,1,0) and z (0,0,1). A zero
// axis falls back to right.
btMatrix3x3 JointBasis(Vector3 axis, Vector3 secondary) {
  Vector3 x = axis.normalized();
  if (x == Vector3::zero()) x = Vector3::right();
  Vector3 y = secondary - x * Vector3::Dot(secondary, x);
  y = y.normalized();
  if (y == Vector3::zero()) {
    // The secondary axis was zero or parallel to x. The double cross product leaves the part of up
    // perpendicular to x; that is zero too when x is vertical, hence the second try with forward.
    y = Vector3::Cross(Vector3::Cross(x, Vector3::up()), x).normalized();
    if (y == Vector3::zero()) y = Vector3::Cross(Vector3::Cross(x, Vector3::forward()), x).normalized();
  }
  const Vector3 z = Vector3::Cross(x, y);
  // btMatrix3x3 takes its numbers row by row, so this order makes x, y and z the columns.
  return {x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z};
}

}  // namespace

void PhysicsScene::RebuildBody(BodyState& b) {
  Rigidbody& rb = *b.rb;
  // Joints hold the body in its mass frame: take them down and rebuild them after.
  for (JointState* j : joints_) {
    // The last test catches a joint of this body that has no constraint yet: its a and b are null,
    // so it is found through its component and gets another try.
    if (j->a == &b || j->b == &b || (!j->constraint && j->joint->GetComponent<Rigidbody>() == &rb)) {
      DestroyConstraint(*j);
      j->dirty = true;
    }
  }
  // A first build starts from the component's initial velocities; a rebuild replaces them below
  // with what the live body has.
  btVector3 oldCom(0, 0, 0), linear = ToBt(rb.initialVelocity_), angular = ToBt(rb.initialAngularVelocity_);
  const bool existed = b.body != nullptr;
  if (existed) {
    oldCom = b.body->getCenterOfMassPosition();
    linear = b.body->getLinearVelocity();
    angular = b.body->getAngularVelocity();
  }
  // Shape and mass must not change while Bullet's world holds the body, so it leaves here and
  // returns through AddBodyToWorld once everything is set.
  RemoveBodyFromWorld(b);

  const Pose pose = TransformPose(*rb.transform());
  const btTransform bodyT = ToBt(pose.position, pose.rotation);
  const btTransform toBody = bodyT.inverse();

  std::vector<MassPart> parts;
  parts.reserve(b.solids.size());
  for (ColliderState* s : b.solids) {
    const Transform& t = *s->collider->transform();
    // Collider pose in the body's space, without build.offset. That offset is multiplied in
    // wherever the pose of the shape itself is needed.
    s->relative = toBody * ToBt(t.position(), t.rotation());
    parts.push_back({s->build.Shape(), s->relative * s->build.offset, s->build.volume});
  }
  // A null pointer for centre or inertia means the user set none and it is to be computed from the
  // parts.
  const MassFrame mf = ComputeMassFrame(parts, rb.mass_, rb.explicitCenterOfMass_ ? &rb.centerOfMass_ : nullptr,
                                        rb.explicitInertia_ ? &rb.inertiaTensor_ : nullptr);
  b.localFrame = mf.frame;
  b.inertia = mf.inertia;
  const btTransform fromFrame = b.localFrame.inverse();

  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = &b.empty;
  b.info.collider = nullptr;
  b.info.layerBits = 0;
  for (ColliderState* s : b.solids) {
    // Moves the shape from the body's space into the mass frame. With the centre of mass at
    // (0,1,0), an unrotated collider also at (0,1,0) lands on the origin.
    s->bodyPose = fromFrame * s->relative * s->build.offset;
    s->childIndex = -1;
    // Union of the colliders' layers as a bit mask: layers 3 and 5 give 8 + 32 = 40.
    b.info.layerBits |= 1u << (s->layer & 31);
  }
  // A lone shape exactly on the mass frame needs no compound. info.collider then names the
  // collider directly, while in a compound childIndex ties a child to it.
  if (b.solids.size() == 1 && IsIdentity(b.solids[0]->bodyPose)) {
    shape = b.solids[0]->build.Shape();
    b.info.collider = b.solids[0];
  } else if (!b.solids.empty()) {
    // The first argument turns on the compound's own bounding box tree, used here from nine
    // children up.
    compound = std::make_unique<btCompoundShape>(b.solids.size() > 8, static_cast<int>(b.solids.size()));
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
      compound->addChildShape(b.solids[i]->bodyPose, b.solids[i]->build.Shape());
      b.solids[i]->childIndex = static_cast<int>(i);
    }
    shape = compound.get();
  }
  // Without solids the mask would be empty, so the body's own object supplies the layer.
  if (b.info.layerBits == 0) b.info.layerBits = 1u << (rb.gameObject()->layer() & 31);

  if (!b.body) {
    // Mass and inertia of 1 are placeholders; ApplySettings puts in the real values below.
    btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, shape, btVector3(1, 1, 1));
    info.m_linearDamping = 0.f;
    info.m_angularDamping = 0.f;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.info);
  } else {
    b.body->setCollisionShape(shape);
  }
  b.compound = std::move(compound);  // the old compound goes only now that the body no longer uses it

  const btTransform com = bodyT * b.localFrame;
  b.body->setCenterOfMassTransform(com);
  b.body->setInterpolationWorldTransform(com);
  // Velocity belongs to the centre of mass, so moving the centre on a spinning body changes it by
  // w x offset. Spin (0,0,2) and a shift of (1,0,0) add (0,2,0).
  if (existed) linear += angular.cross(com.getOrigin() - oldCom);  // the new centre's velocity
  ApplySettings(b);
  // Must follow ApplySettings, which sets the factors that zero the frozen axes.
  b.body->setLinearVelocity(linear * b.body->getLinearFactor());
  b.body->setAngularVelocity(angular * b.body->getAngularFactor());
  b.body->setInterpolationLinearVelocity(b.body->getLinearVelocity());
  b.body->setInterpolationAngularVelocity(b.body->getAngularVelocity());
  AddBodyToWorld(b);

  // Triggers are separate collision objects outside the compound, and their bodyPose depends on
  // the new mass frame.
  for (ColliderState* s : b.triggers) {
    RemoveObject(*s);
    const Transform& t = *s->collider->transform();
    s->relative = toBody * ToBt(t.position(), t.rotation());
    s->bodyPose = fromFrame * s->relative * s->build.offset;
    s->info.body = &b;
    AddObject(*s);
  }
  // Fresh stamps record the poses just used, so SyncTransforms does not take them for new
  // movement.
  b.stamp = ChainStamp(rb.transform(), nullptr);
  for (ColliderState* s : b.solids) s->stamp = ChainStamp(s->collider->transform(), rb.transform());
  // Equal poses keep interpolation from blending in from the place before the rebuild.
  b.previous = b.current = pose;
  b.hasMoveTarget = false;
  b.dirty = false;
  b.refilter = false;
}

// Copies the component's settings to the Bullet body. It needs the final shape and b.inertia, and
// does nothing before the body exists.
void PhysicsScene::ApplySettings(BodyState& b) {
  if (!b.body) return;
  const Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  const RigidbodyConstraints c = rb.constraints();
  auto free = [c](RigidbodyConstraints flag) { return HasAny(c, flag) ? 0.f : 1.f; };
  body.setLinearFactor({free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                        free(RigidbodyConstraints::FreezePositionZ)});
  body.setAngularFactor({free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                         free(RigidbodyConstraints::FreezeRotationZ)});
  body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
  body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
  body.setDamping(0.f, 0.f);
  body.setFlags(BT_DISABLE_WORLD_GRAVITY);  // no Bullet gravity and no gyroscopic term, as in the engine's model
  body.setGravity(btVector3(0, 0, 0));

  const bool kinematic = rb.isKinematic();
  // Both flags are cleared first so that a body switched from kinematic to dynamic does not keep
  // them.
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  if (kinematic) {
    body.setMassProps(0.f, btVector3(0, 0, 0));
  } else {
    body.setMassProps(rb.mass(), ToBt(b.inertia));
  }
  // Refreshes the world-space inverse inertia, which IntegrateBody uses for angular impulses.
  body.updateInertiaTensor();

  if (kinematic || rb.sleepThreshold() <= 0.f) {
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // Plain setActivationState cannot leave DISABLE_DEACTIVATION, so the state is forced.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    // The threshold is kinetic energy per unit of mass, and v = sqrt(2e): 0.005 gives a speed of
    // 0.1.
    const float speed = std::sqrt(2.f * rb.sleepThreshold());
    body.setSleepingThresholds(speed, speed);
  }

  if (rb.collisionDetectionMode() != CollisionDetectionMode::Discrete) {
    btVector3 lo, hi;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    // Sized by the thinnest side: half extents (0.5, 0.2, 1) give 0.2, so a threshold of 0.1 and a
    // sphere of radius 0.18.
    const float size = std::max(0.001f, half[half.minAxis()]);
    body.setCcdMotionThreshold(size * 0.5f);
    body.setCcdSweptSphereRadius(size * 0.9f);
  } else {
    body.setCcdMotionThreshold(0.f);
    body.setCcdSweptSphereRadius(0.f);
  }
}

// ---- joints -----------------------------------------------------------------------------------------------------

void PhysicsScene::DestroyConstraint(JointState& j) {
  // Bullet's world keeps raw pointers, so a row is removed from it before being freed. framesTaken
  // is left alone, so a rebuilt joint keeps its rest pose.
  for (std::unique_ptr<JointSpringRow>& spring : j.springs) {
    if (!spring) continue;
    dynamics_->removeConstraint(spring.get());
    spring.reset();
  }
  if (j.constraint) {
    dynamics_->removeConstraint(j.constraint.get());
    j.constraint.reset();
  }
  j.a = nullptr;
  j.b = nullptr;
}

void PhysicsScene::BuildJoint(JointState& j) {
  DestroyConstraint(j);
  j.dirty = false;
  ConfigurableJoint& joint = *j.joint;
  Rigidbody* own = joint.GetComponent<Rigidbody>();
  BodyState* a = own ? own->State() : nullptr;
  if (!a || !a->body) {
    if (!own) Log::Warning("ConfigurableJoint on '{}' needs a Rigidbody on the same object", joint.gameObject()->name());
    return;  // retried when a body registers
  }
  BodyState* b = nullptr;
  Rigidbody* connected = nullptr;
  // A null id means a joint to the world. An id that no longer resolves must not be treated as
  // that, so it returns and leaves the joint unbuilt.
  if (!joint.connectedBody_.id().IsNull()) {
    connected = joint.connectedBody_.get();
    b = connected ? connected->State() : nullptr;
    if (!b || !b->body) return;  // the connected body is gone or not enabled: the joint waits
    if (b == a) {
      Log::Error("ConfigurableJoint on '{}' is connected to its own body", joint.gameObject()->name());
      return;
    }
  }

  // Taken once, at the first successful build, and stored relative to the transforms. Later
  // rebuilds reuse them, so a joint that has moved does not adopt its current pose as rest.
  if (!j.framesTaken) {
    const Transform& ta = *own->transform();
    // Bullet poses carry no scale, so it goes into the anchor: scale 2 turns (0,1,0) into (0,2,0).
    j.frameA = btTransform(JointBasis(joint.axis_, joint.secondaryAxis_),
                           ToBt(Vector3::Scale(ta.lossyScale(), joint.anchor_)));
    const btTransform world = ToBt(ta.position(), ta.rotation()) * j.frameA;
    if (connected) {
      const Transform& tb = *connected->transform();
      if (joint.autoConfigureConnectedAnchor_) joint.connectedAnchor_ = tb.InverseTransformPoint(FromBt(world.getOrigin()));
      const btTransform bodyB = ToBt(tb.position(), tb.rotation());
      // The joint's world axes seen from the connected body, so both frames line up and the joint
      // angles start at zero.
      j.frameB = btTransform(bodyB.getBasis().transpose() * world.getBasis(),
                             ToBt(Vector3::Scale(tb.lossyScale(), joint.connectedAnchor_)));
    } else {
      if (joint.autoConfigureConnectedAnchor_) joint.connectedAnchor_ = FromBt(world.getOrigin());
      j.frameB = btTransform(world.getBasis(), ToBt(joint.connectedAnchor_));
    }
    j.framesTaken = true;
  }

  // From transform space to mass frame, redone at each build because localFrame can change.
  const btTransform inA = a->localFrame.inverse() * j.frameA;
  const btTransform inB = b ? b->localFrame.inverse() * j.frameB : j.frameB;
  // Bullet measures the second body in the first one's frame. The connected body goes first, so the joint's axes
  // stay put on it while this body turns (a wheel spinning about its free x axis keeps its suspension axis).
  j.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(b ? *b->body : btTypedConstraint::getFixedBody(), *a->body,
                                                                   inB, inA, RO_XYZ);
  // Set before UpdateJointLimits, whose spring rows are created on these bodies.
  j.a = a;
  j.b = b;
  dynamics_->addConstraint(j.constraint.get(), !joint.enableCollision_);
  UpdateJointLimits(j, world_.TimeData().fixedDeltaTime, false);  // limits only: forces belong to the step
}

}  // namespace engine::detail
