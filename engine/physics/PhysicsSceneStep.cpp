// PhysicsScene: the fixed step and the transform sync around it.

#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

// Beyond a hard limit the solver removes this share of the error per step; inside, the limit rows only stop the
// joint from crossing within the step (a share of 1), so they do not brake it early.
constexpr float kLimitErp = 0.8f;

// Whether the transform now sits on or under an object with a Rigidbody (a static collider reparented onto one).
bool HasBodyAbove(const Transform& t) {
  // Starts at the object itself, so a Rigidbody beside the collider counts as well as one on an
  // ancestor.
  for (const Transform* p = &t; p; p = p->parent()) {
    if (p->gameObject()->GetComponent<Rigidbody>()) return true;
  }
  return false;
}

}  // namespace

// Undoes com = body * localFrame to get the transform's pose back from Bullet's centre of mass.
// The body must exist.
Pose PhysicsScene::BodyPose(const BodyState& b) const {
  const btTransform t = b.body->getCenterOfMassTransform() * b.localFrame.inverse();
  return {FromBt(t.getOrigin()), RotationOf(t)};
}

// Puts a body at a pose at once, keeping its velocity. The stamp is not touched here;
// SyncTransforms renews it before calling.
void PhysicsScene::Teleport(BodyState& b, Pose pose) {
  if (!b.body) return;
  const btTransform com = ToBt(pose.position, pose.rotation) * b.localFrame;
  b.body->setCenterOfMassTransform(com);
  b.body->setInterpolationWorldTransform(com);  // a kinematic body gets no velocity from a teleport
  if (!b.rb->isKinematic()) b.body->activate(true);
  if (b.inWorld) {
    // The box is refreshed immediately, so queries and pair finding see the new place without
    // waiting for a step.
    dynamics_->updateSingleAabb(b.body.get());
    solids_.MarkStale();
  }
  // Both poses jump together, so interpolation does not draw a slide between the old and new
  // place. A pending kinematic move is dropped as well.
  b.previous = b.current = pose;
  b.hasMoveTarget = false;
  FollowBody(b);
}

// Triggers are separate objects that Bullet does not move along with the body, so they are placed
// by hand from its centre of mass and their bodyPose.
void PhysicsScene::FollowBody(BodyState& b) {
  for (ColliderState* s : b.triggers) {
    if (!s->inWorld) continue;
    s->object->setWorldTransform(b.body->getCenterOfMassTransform() * s->bodyPose);
  }
  // Their boxes are not updated here, just flagged; UpdateAabbsIfStale catches up when a query
  // needs them.
  if (!b.triggers.empty()) aabbsStale_ = true;
}

// Moves a collider without a body. Scale is not part of the pose because it is built into the
// shape, which is why SyncTransforms rebuilds after a scale change instead of coming here.
void PhysicsScene::PlaceStatic(ColliderState& s) {
  const Transform& t = *s.collider->transform();
  s.object->setWorldTransform(ToBt(t.position(), t.rotation()) * s.build.offset);
  dynamics_->updateSingleAabb(s.object.get());
  solids_.MarkStale();
  // A body asleep on this collider would otherwise keep resting where the support used to be.
  WakeAround(*s.object);
}

// Wakes the dynamic bodies whose boxes overlap the object's, found by scanning the whole pair
// list, so the cost grows with the scene's pairs.
void PhysicsScene::WakeAround(btCollisionObject& object) {
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  // An object outside the world has no proxy and so no pairs.
  if (!proxy) return;
  btBroadphasePairArray& pairs = broadphase_->getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    const btBroadphasePair& pair = pairs[i];
    // The object can be on either side of a pair; null means the pair does not concern it.
    const btBroadphaseProxy* other = pair.m_pProxy0 == proxy ? pair.m_pProxy1 : (pair.m_pProxy1 == proxy ? pair.m_pProxy0 : nullptr);
    if (!other) continue;
    auto* o = static_cast<btCollisionObject*>(other->m_clientObject);
    if (!o->isStaticOrKinematicObject()) o->activate(true);
  }
}

// Lets several movements share one update of the boxes. The solids' trees are marked stale too,
// since they rely on the same boxes.
void PhysicsScene::UpdateAabbsIfStale() {
  if (!aabbsStale_) return;
  aabbsStale_ = false;
  dynamics_->updateAabbs();
  solids_.MarkStale();
}

// Carries transform changes made by code into Bullet. Bodies and colliders remember the stamp of
// their transform chain, and a different stamp means something on it moved. Moved bodies are
// teleported, moved static colliders are placed again, and changes that need new shapes or owners
// are marked for the closing Flush.
void PhysicsScene::SyncTransforms() {
  // Applies queued structural changes first, so the loops below work on bodies and colliders that
  // are already built.
  Flush();
  for (BodyState* b : bodies_) {
    if (!b->body) continue;
    const Transform* t = b->rb->transform();
    const std::uint64_t stamp = ChainStamp(t, nullptr);
    if (stamp == b->stamp) continue;
    b->stamp = stamp;
    // The transform now holds a pose set by code, so RestoreSimulatedPoses must not replace it
    // with the simulated one.
    b->showingInterpolated = false;
    Teleport(*b, TransformPose(*t));
  }
  for (ColliderState* s : colliders_) {
    Collider& c = *s->collider;
    if (c.gameObject()->layer() != s->layer || c.SourceVersion() != s->sourceVersion) {
      structureDirty_ = true;  // re-resolved below
      continue;
    }
    const Transform* t = c.transform();
    if (s->body) {
      // The stamp covers the chain up to the body, so the body's own movement does not count. A
      // collider shifted within its body alters the mass frame, hence a rebuild of the whole body.
      if (ChainStamp(t, s->body->rb->transform()) != s->stamp) BodyChanged(*s->body);
    } else if (s->inWorld) {
      // With no body above it, a static collider depends on its entire chain up to the root.
      const std::uint64_t stamp = ChainStamp(t, nullptr);
      if (stamp == s->stamp) continue;
      s->stamp = stamp;
      if (HasBodyAbove(*t) || t->lossyScale() != s->builtScale) {
        s->shapeDirty = true;  // moved under a body, or rescaled: rebuild and re-attach
        structureDirty_ = true;
      } else {
        PlaceStatic(*s);
      }
    }
  }
  // Carries out the rebuilds and new attachments the loops have just marked.
  Flush();
}

// Applies input, gravity, drag and limits to the velocity before Bullet's solver runs. The order
// matters: freezing and the spin cap come last, so that neither impulses nor gravity can get past
// them.
void PhysicsScene::IntegrateBody(BodyState& b, float dt) {
  btRigidBody& body = *b.body;
  const Rigidbody& rb = *b.rb;
  b.movedThisStep = false;
  if (rb.isKinematic()) {
    if (b.hasMoveTarget) {
      // Only the world pose moves: Bullet derives the velocity from the previous pose, so it pushes what it meets.
      body.setWorldTransform(ToBt(b.moveTarget.position, b.moveTarget.rotation) * b.localFrame);
      b.hasMoveTarget = false;
      b.movedThisStep = true;
    }
    // The velocity Bullet holds before this step; the one for the new target is not derived until
    // the step runs.
    b.preStepVelocity = body.getLinearVelocity();
    b.hasInput = false;
    return;
  }
  // Without input a sleeping body is left alone. Adding gravity here would give it speed and keep
  // it from resting.
  if (body.getActivationState() == ISLAND_SLEEPING) {
    if (!b.hasInput) {
      b.preStepVelocity.setZero();
      return;
    }
    body.activate(true);
  }
  btVector3 v = body.getLinearVelocity();
  btVector3 w = body.getAngularVelocity();
  if (b.hasInput) {
    // Impulses are divided by mass, while deltaV inputs change the velocity directly and act alike
    // on light and heavy bodies.
    v += b.linearImpulse * body.getInvMass() + b.linearDeltaV;
    w += body.getInvInertiaTensorWorld() * b.angularImpulse + b.angularDeltaV;
    b.linearImpulse.setZero();
    b.linearDeltaV.setZero();
    b.angularImpulse.setZero();
    b.angularDeltaV.setZero();
    b.hasInput = false;
  }
  if (rb.useGravity()) v += ToBt(gravity) * dt;
  // Dividing instead of subtracting means large drag slows a body but cannot reverse it. With dt
  // 0.02 and drag 5, a speed of 11 becomes 11 / 1.1 = 10.
  v /= 1.f + dt * rb.drag();
  w /= 1.f + dt * rb.angularDrag();
  v *= body.getLinearFactor();
  w *= body.getAngularFactor();
  const float maxW = rb.maxAngularVelocity();
  const float speed = w.length();
  // Shortens the spin but keeps its axis: length 14 with a cap of 7 is halved. At zero spin the
  // test fails for a cap of 0 or more, so there is no division by zero.
  if (speed > maxW) w *= maxW / speed;
  body.setLinearVelocity(v);
  body.setAngularVelocity(w);
  // Input is already in the velocities; forces left in Bullet's accumulators would be added on
  // top.
  body.clearForces();
  b.preStepVelocity = v;
}

// Sets the constraint's limits from the component and arms the spring rows for drives and soft
// limits. BuildJoint calls it with applyForces false, which creates the rows and sets limits but
// arms no spring. The constraint and j.a must exist.
void PhysicsScene::UpdateJointLimits(JointState& j, float dt, bool applyForces) {
  btGeneric6DofSpring2Constraint& c = *j.constraint;
  const ConfigurableJoint& joint = *j.joint;
  // The bodies have moved since the last call, so the cached frames that positions and angles are
  // read from must be renewed.
  c.calculateTransforms();
  // Frames: A is the connected body's (or the world's), B this body's; positions read this anchor from the other.
  const btVector3 anchorOwn = c.getCalculatedTransformB().getOrigin();
  const btVector3 anchorOther = c.getCalculatedTransformA().getOrigin();
  const float limit = std::max(0.f, joint.linearLimit_.limit);
  const SoftJointLimitSpring soft = joint.linearLimitSpring_;
  // Spring row `slot`, made when the joint is built for every axis that may need one (so steps allocate
  // nothing), or on first use after a change of motion.
  auto row = [&](int slot) -> JointSpringRow& {
    std::unique_ptr<JointSpringRow>& made = j.springs[static_cast<std::size_t>(slot)];
    if (!made) {
      made = std::make_unique<JointSpringRow>(*j.a->body, j.b ? *j.b->body : btTypedConstraint::getFixedBody());
      dynamics_->addConstraint(made.get(), false);  // collisions between the two stay the joint's call
    }
    return *made;
  };
  if (!applyForces) {
    for (int i = 0; i < 3; ++i) {
      // Slots 0 to 2 hold the drives and 3 to 5 the soft limits, by axis. A locked axis gets
      // neither and a free one no limit row.
      if (joint.motion_[i] == ConfigurableJointMotion::Locked) continue;
      row(i);
      if (joint.motion_[i] == ConfigurableJointMotion::Limited) row(3 + i);
    }
  }
  auto spring = [&](int slot, const btVector3& axis, float position, const JointSpringRow::Spring& settings) {
    row(slot).Arm(axis, anchorOwn, anchorOther, position, settings, dt);
    // A sprung body stays awake, so a change of target or load is felt at once.
    j.a->body->activate();
    if (j.b) j.b->body->activate();
  };
  auto idle = [&](int slot) {
    // Disarms a row but keeps it, so it can be armed again without another allocation.
    if (JointSpringRow* existing = j.springs[static_cast<std::size_t>(slot)].get()) existing->Disarm();
  };
  constexpr float kUnbounded = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    const float position = c.getRelativePivotPosition(i);
    const btVector3 axis = c.getCalculatedTransformA().getBasis().getColumn(i);
    // Drives run through the spring rows, so the constraint's own motor stays off.
    c.enableMotor(i, false);
    bool softLimit = false;
    switch (joint.motion_[i]) {
      case ConfigurableJointMotion::Locked:
        // Bullet reads equal bounds as locked and a lower bound above the upper, as in (1, 0)
        // below, as free.
        c.setLimit(i, 0.f, 0.f);
        break;
      case ConfigurableJointMotion::Free:
        c.setLimit(i, 1.f, 0.f);
        break;
      case ConfigurableJointMotion::Limited:
        if (soft.spring > 0.f) {
          c.setLimit(i, 1.f, 0.f);  // the spring alone holds it, and only beyond the limit (pushing, never pulling)
          if (applyForces && (position > limit || position < -limit)) {
            const bool above = position > limit;
            // The target is the limit that was crossed and the impulse may act one way. At 0.15
            // with a limit of 0.1 the row aims for 0.1 with a range from -max to 0, so it can only
            // push back.
            spring(3 + i, axis, position,
                   {soft.spring, std::max(0.f, soft.damper), above ? limit : -limit, 0.f, above ? -kUnbounded : 0.f,
                    above ? 0.f : kUnbounded});
            softLimit = true;
          }
        } else {
          const bool inside = position > -limit && position < limit;
          c.setLimit(i, -limit, limit);
          c.setParam(BT_CONSTRAINT_STOP_ERP, inside ? 1.f : kLimitErp, i);
          c.setBounce(i, Mathf::Clamp01(joint.linearLimit_.bounciness));
        }
        break;
    }
    // A row keeps what it was last armed with, so once the joint is back inside the limit it has
    // to be disarmed.
    if (applyForces && !softLimit) idle(3 + i);
    const JointDrive& drive = joint.drive_[i];
    const float k = std::max(0.f, drive.positionSpring);
    const float d = std::max(0.f, drive.positionDamper);
    if (applyForces && (k > 0.f || d > 0.f) && joint.motion_[i] != ConfigurableJointMotion::Locked) {
      // The solver limits impulse, not force: 100 over a step of 0.02 allows 2. A maximum force of
      // 0 leaves the drive without effect.
      const float cap = std::max(0.f, drive.maximumForce) * dt;
      spring(i, axis, position, {k, d, joint.targetPosition_[i], joint.targetVelocity_[i], -cap, cap});
    } else if (applyForces) {
      idle(i);
    }
  }
  for (int i = 0; i < 3; ++i) {
    // Bullet numbers the three angular axes 3 to 5, after the linear ones.
    const int axis = 3 + i;
    const ConfigurableJointMotion motion = joint.motion_[axis];
    if (motion == ConfigurableJointMotion::Locked) {
      c.setLimit(axis, 0.f, 0.f);
      continue;
    }
    if (motion == ConfigurableJointMotion::Free) {
      c.setLimit(axis, 1.f, 0.f);
      continue;
    }
    float lo = 0.f, hi = 0.f, bounce = 0.f;
    // X has separate low and high limits; Y and Z have one that applies to both sides, so 30 means
    // -30 to 30.
    if (i == 0) {
      lo = joint.lowAngularXLimit_.limit;
      hi = joint.highAngularXLimit_.limit;
      bounce = joint.lowAngularXLimit_.bounciness;
    } else {
      const SoftJointLimit& l = i == 1 ? joint.angularYLimit_ : joint.angularZLimit_;
      lo = -std::fabs(l.limit);
      hi = std::fabs(l.limit);
      bounce = l.bounciness;
    }
    // Reversed limits would read as free to Bullet, so they are swapped.
    if (lo > hi) std::swap(lo, hi);
    const float angle = c.getAngle(i);  // this body's turn relative to the connected one
    // The component stores degrees, Bullet radians: 90 becomes about 1.571.
    const bool inside = angle > lo * Mathf::Deg2Rad && angle < hi * Mathf::Deg2Rad;
    c.setLimit(axis, lo * Mathf::Deg2Rad, hi * Mathf::Deg2Rad);
    c.setParam(BT_CONSTRAINT_STOP_ERP, inside ? 1.f : kLimitErp, axis);
    c.setBounce(axis, Mathf::Clamp01(bounce));
  }
}

// Runs one fixed step: sync transforms, gather forces, set joints, integrate velocities, solve,
// then write poses back. Contacts are gathered at the end but sent later, by DispatchCallbacks or
// the next Step.
void PhysicsScene::Step(float dt) {
  // A callback runs while contacts are being sent, and a step started there would change them
  // midway.
  if (contacts_.IsBusy()) {
    Log::Error("Physics: a step was requested from inside a physics callback; ignored");
    return;
  }
  if (!(dt > 0.f)) return;
  // Callbacks of an earlier step not sent yet (a second step before the callback phase) go out first.
  contacts_.Dispatch();
  SyncTransforms();
  // Comes before IntegrateBody, which uses up the input queued on the bodies.
  for (std::size_t i = 0; i < constantForces_.size(); ++i) constantForces_[i]->Apply();
  for (JointState* j : joints_) {
    // Runs before the bodies are integrated, because armed springs wake them and IntegrateBody
    // skips sleeping bodies without input. Joints still waiting for a body have no constraint.
    if (j->constraint) UpdateJointLimits(*j, dt);
  }
  for (BodyState* b : bodies_) {
    if (b->body && b->inWorld) IntegrateBody(*b, dt);
  }
  stepping_ = true;
  // With 0 substeps Bullet advances by exactly dt in one go, without its own accumulator or
  // interpolation.
  dynamics_->stepSimulation(dt, 0, dt);
  solids_.MarkStale();
  stepping_ = false;
  WriteBack();
  // Bodies ended the step in new places, so their boxes must be renewed before the next query.
  aabbsStale_ = true;
  contacts_.Gather(*dispatcher_);
}

// Copies the simulated poses to the transforms and shifts current to previous for interpolation.
void PhysicsScene::WriteBack() {
  bool any = false;
  for (BodyState* b : writeOrder_) {
    if (!b->body || !b->inWorld) continue;
    const bool kinematic = b->rb->isKinematic();
    // A sleeping body or a kinematic one without a move target has not moved. Making both poses
    // equal stops interpolation from replaying its last movement.
    if (kinematic ? !b->movedThisStep : b->body->getActivationState() == ISLAND_SLEEPING) {
      b->previous = b->current;
      continue;
    }
    const Pose pose = BodyPose(*b);
    b->previous = b->current;
    b->current = pose;
    // Writing a parent's transform carries its children along, so bodies nested in one another
    // depend on the order of writeOrder_.
    b->rb->transform()->SetPositionAndRotation(pose.position, pose.rotation);
    FollowBody(*b);
    any = true;
  }
  if (!any) return;
  // Renewed for the skipped bodies as well, since a write to an ancestor changes their chain too.
  // Otherwise the next sync would take the simulation's own movement for a change by code.
  for (BodyState* b : bodies_) b->stamp = ChainStamp(b->rb->transform(), nullptr);
}

void PhysicsScene::DispatchCallbacks() { contacts_.Dispatch(); }

// ---- interpolation ----------------------------------------------------------------------------------------------

void PhysicsScene::ShowInterpolatedPoses() {
  bool wanted = false;
  // Without an interpolating body there is nothing to blend, so the stamps need not be computed.
  for (const BodyState* b : bodies_) wanted = wanted || (b->body && b->rb->interpolation() == RigidbodyInterpolation::Interpolate);
  if (!wanted) return;
  const TimeState& time = world_.TimeData();
  // Share of a fixed step gone by since the last one: time 1.015, fixedTime 1.0 and a step of 0.02
  // give 0.75. Without a valid step length it is 1, which shows the current pose.
  const float alpha = time.fixedDeltaTime > 0.f
                          ? Mathf::Clamp01(static_cast<float>((time.time - time.fixedTime) / time.fixedDeltaTime))
                          : 1.f;
  // Bodies moved by code since the step keep that pose (and are teleported at the next step).
  for (BodyState* b : bodies_) b->clean = ChainStamp(b->rb->transform(), nullptr) == b->stamp;
  for (BodyState* b : writeOrder_) {
    if (!b->clean || !b->body || b->rb->interpolation() != RigidbodyInterpolation::Interpolate) continue;
    // The blend runs from previous to current, so the picture trails the simulation by up to one
    // step.
    b->rb->transform()->SetPositionAndRotation(Vector3::LerpUnclamped(b->previous.position, b->current.position, alpha),
                                               Quaternion::Slerp(b->previous.rotation, b->current.rotation, alpha));
    b->showingInterpolated = true;
  }
  // Marks the blended poses as known, so they are not teleported into the simulation. Bodies moved
  // by code keep their old stamp, and the next sync picks them up.
  for (BodyState* b : bodies_) {
    if (b->clean) b->stamp = ChainStamp(b->rb->transform(), nullptr);
  }
}

// Puts the simulated poses back in place of the blended ones. RebuildBody, for one, reads a body's
// pose from its transform and would otherwise adopt the blended one.
void PhysicsScene::RestoreSimulatedPoses() {
  bool any = false;
  for (const BodyState* b : bodies_) any = any || b->showingInterpolated;
  if (!any) return;
  // Worked out for the whole list before the first write, because restoring a parent changes the
  // stamps of bodies below it.
  for (BodyState* b : bodies_) b->clean = ChainStamp(b->rb->transform(), nullptr) == b->stamp;
  for (BodyState* b : writeOrder_) {
    if (!b->showingInterpolated) continue;
    b->showingInterpolated = false;
    // A pose that code has set since the blend wins over the simulated one; its stamp still
    // differs, so the next sync teleports the body there.
    if (b->clean) b->rb->transform()->SetPositionAndRotation(b->current.position, b->current.rotation);
  }
  for (BodyState* b : bodies_) {
    if (b->clean) b->stamp = ChainStamp(b->rb->transform(), nullptr);
  }
}

}  // namespace engine::detail
