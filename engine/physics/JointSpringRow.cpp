#include "engine/physics/JointSpringRow.h"

#include <algorithm>

#include <BulletDynamics/ConstraintSolver/btSolverBody.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::detail {

namespace {

// Velocity of a solver body along its row (axis, lever) as it stands in the current iteration.
btScalar AxisVelocity(const btSolverBody& body, const btVector3& axis, const btVector3& lever) {
  if (!body.m_originalBody) return 0.f;
  const btVector3 v = body.m_linearVelocity + body.m_externalForceImpulse + body.m_deltaLinearVelocity;
  const btVector3 w = body.m_angularVelocity + body.m_externalTorqueImpulse + body.m_deltaAngularVelocity;
  return axis.dot(v) + lever.dot(w);
}

// Axis velocity per unit impulse, as internalApplyImpulse moves the body.
btScalar Response(const btSolverBody& body, const btVector3& axis, const btVector3& lever, const btVector3& turn) {
  if (!body.m_originalBody) return 0.f;
  return axis.dot(axis * body.m_invMass * body.m_linearFactor) + lever.dot(turn * body.m_angularFactor);
}

}  // namespace

// Only the type's value is borrowed: the world's debug drawing and serialisation leave contact types alone.
JointSpringRow::JointSpringRow(btRigidBody& own, btRigidBody& other) : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, own, other) {}

void JointSpringRow::Arm(const btVector3& axis, const btVector3& anchorOwn, const btVector3& anchorOther, float position,
                         const Spring& spring, float dt) {
  const float carried = armed_ ? impulse_ : 0.f;
  const float k = std::max(0.f, spring.stiffness);
  const float d = std::max(0.f, spring.damper);
  const float gain = k * dt + d;
  if (!(gain > 0.f) || !(dt > 0.f)) {
    Disarm();
    return;
  }
  const btRigidBody& own = getRigidBodyA();
  const btRigidBody& other = getRigidBodyB();
  axis_ = axis;
  leverOwn_ = (anchorOwn - own.getCenterOfMassPosition()).cross(axis);
  leverOther_ = (anchorOther - other.getCenterOfMassPosition()).cross(axis);
  turnOwn_ = own.getInvInertiaTensorWorld() * leverOwn_;
  turnOther_ = other.getInvInertiaTensorWorld() * leverOther_;
  lo_ = std::min(0.f, spring.minImpulse);
  hi_ = std::max(0.f, spring.maxImpulse);
  softness_ = 1.f / (dt * gain);
  bias_ = (k * (spring.target - position) + d * spring.targetVelocity) / gain;
  start_ = std::clamp(carried, lo_, hi_);
  impulse_ = 0.f;  // stays so when the solver skips the step (a sleeping island)
  lastPasses_ = armed_ ? passes_ : 0;
  passes_ = 0;
  armed_ = true;
}

void JointSpringRow::Disarm() {
  armed_ = false;
  passes_ = lastPasses_ = 0;
  impulse_ = start_ = 0.f;
}

void JointSpringRow::getInfo1(btConstraintInfo1* info) {
  info->m_numConstraintRows = 0;  // solved in solveConstraintObsolete
  info->nub = 0;
}

void JointSpringRow::getInfo2(btConstraintInfo2*) {}

void JointSpringRow::solveConstraintObsolete(btSolverBody& own, btSolverBody& other, btScalar) {
  if (!armed_) return;
  ++passes_;
  if (passes_ == 1) {
    impulse_ = start_;
    own.internalApplyImpulse(axis_ * own.m_invMass, turnOwn_, start_);
    other.internalApplyImpulse(-axis_ * other.m_invMass, -turnOther_, start_);
    // When the solver went on past its first pass last step (it stops early once nothing else has work left),
    // the first pass only applies what the row carried: the contacts, which start from just part of their last
    // impulse, make up theirs before the spring answers, so a steady load leaves no velocity for the damper to
    // take for motion.
    if (lastPasses_ > 1) return;
  }
  const btScalar response = Response(own, axis_, leverOwn_, turnOwn_) + Response(other, axis_, leverOther_, turnOther_);
  if (!(response > SIMD_EPSILON)) return;
  const btScalar velocity = AxisVelocity(own, axis_, leverOwn_) - AxisVelocity(other, axis_, leverOther_);
  const float step = static_cast<float>((bias_ - velocity - softness_ * impulse_) / (response + softness_));
  const float total = std::clamp(impulse_ + step, lo_, hi_);
  const float delta = total - impulse_;
  impulse_ = total;
  own.internalApplyImpulse(axis_ * own.m_invMass, turnOwn_, delta);
  other.internalApplyImpulse(-axis_ * other.m_invMass, -turnOther_, delta);
}

void JointSpringRow::setParam(int, btScalar, int) {}

btScalar JointSpringRow::getParam(int, int) const { return 0.f; }

}  // namespace engine::detail
