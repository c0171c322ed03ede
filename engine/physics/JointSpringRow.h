#pragma once
// Internal: one spring and damper of a ConfigurableJoint along one axis, solved inside Bullet's constraint solver
// in turn with the contacts, so the spring sees the ground holding a wheel up: a body resting on a sprung wheel
// settles at the static deflection m·g/k whatever the damper.
//
// The row is the implicit (backward Euler) spring: with x the axis position, v' the axis velocity the step ends
// with and λ the impulse along the axis over the step,
//   λ = dt·(k·(x* − (x + v'·dt)) + d·(v* − v'))   ⇔   v' = (k·(x* − x) + d·v*) / (k·dt + d) − λ / (dt·(k·dt + d)),
// which is stable for any stiffness. Each solver iteration makes the exact Gauss-Seidel update of that relation
// (Bullet's own joint rows mix softness in a way that diverges once the spring is soft for the mass it moves).
// Each step starts from the impulse the row ended the last step with, and lets the contacts settle theirs before
// it answers, so a steady load is carried exactly. Bullet's sequential-impulse solver calls
// solveConstraintObsolete once per iteration for every enabled constraint, after the joint rows and before the
// contacts; the row has no Bullet rows of its own.

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

namespace engine::detail {

class JointSpringRow final : public btTypedConstraint {
 public:
  // own: the joint's body; other: its connected body (or the fixed body). The row pushes own along +axis.
  JointSpringRow(btRigidBody& own, btRigidBody& other);

  struct Spring {
    float stiffness = 0.f;       // N/m
    float damper = 0.f;          // N·s/m
    float target = 0.f;          // m, axis position the spring pulls to
    float targetVelocity = 0.f;  // m/s
    float minImpulse = 0.f;      // N·s over the step (≤ 0)
    float maxImpulse = 0.f;      // N·s over the step (≥ 0)
  };

  // Sets the row up for the coming step from the bodies' current state. position: the axis position now.
  void Arm(const btVector3& axis, const btVector3& anchorOwn, const btVector3& anchorOther, float position,
           const Spring& spring, float dt);
  // No row this step; the carried impulse is dropped.
  void Disarm();

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void solveConstraintObsolete(btSolverBody& own, btSolverBody& other, btScalar timeStep) override;
  void setParam(int num, btScalar value, int axis) override;
  [[nodiscard]] btScalar getParam(int num, int axis) const override;

 private:
  btVector3 axis_{0, 1, 0};
  btVector3 leverOwn_{0, 0, 0};  // (anchor − centre of mass) × axis
  btVector3 leverOther_{0, 0, 0};
  btVector3 turnOwn_{0, 0, 0};   // spin per unit impulse: I⁻¹ · lever
  btVector3 turnOther_{0, 0, 0};
  float bias_ = 0.f;             // the axis velocity the row aims at with no impulse
  float softness_ = 0.f;         // axis velocity given up per N·s
  float lo_ = 0.f, hi_ = 0.f;    // bounds of the impulse over the step
  float start_ = 0.f;            // impulse the step starts from (the last step's)
  float impulse_ = 0.f;          // impulse so far in this step
  int passes_ = 0;               // solver passes over the row in this step
  int lastPasses_ = 0;           // and in the last one
  bool armed_ = false;
};

}  // namespace engine::detail
