// Rigidbody settings: freeze constraints, the centre of mass under a force at a point, teleports and kinematic
// motion, continuous collision.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace crag::testing {
namespace {

using engine::ForceMode;
using engine::Quaternion;
using engine::RigidbodyConstraints;
using engine::Vector3;

// A vehicle-like body frozen to the y-z plane, shoved sideways and twisted about every axis while it tumbles
// over a hill for 60 s: x and the rotation's y and z parts never change.
TEST_F(PhysicsTest, FrozenBodyStaysExactlyOnTheYZPlaneFor60Seconds) {
  // The ground drops 0.1 m per metre of z and carries waves of 3 m amplitude about 44 m apart
  // (2π·7), so the body is tipped and bounced as it goes.
  StaticMesh("hill", ProfileMesh(200, 400.f, 20.f, [](float z) { return 3.f * std::sin(z / 7.f) - 0.1f * z; }));
  engine::Rigidbody* body = BoxBody("car", {0.25f, 5.f, 5.f}, {1.f, 0.6f, 2.f}, 100.f);
  body->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotationY |
                       RigidbodyConstraints::FreezeRotationZ);
  body->SetCenterOfMass({0.f, -0.2f, 0.3f});
  // A zero threshold keeps the body awake, so every step really is simulated.
  body->SetSleepThreshold(0.f);
  auto* push = body->gameObject()->AddComponent<engine::ConstantForce>();
  push->SetRelativeTorque({200.f, 150.f, -150.f});
  for (int second = 0; second < 60; ++second) {
    // 50 steps of 0.02 s make one second, 3000 steps in all. The push is added anew each time
    // because a force lasts one step.
    for (int i = 0; i < 50; ++i) {
      body->AddForceAtPosition({500.f, 300.f, 1500.f}, body->transform()->TransformPoint({0.4f, 0.3f, -1.f}));
      body->AddTorque({0.f, 80.f, 80.f}, ForceMode::Impulse);
      Steps(1);
      const Vector3 p = body->transform()->position();
      const Quaternion q = body->transform()->rotation();
      // Compared exactly, not within a tolerance: frozen components must not change at all, since
      // even a rounding error per step could add up over 3000 steps. A turn about x alone leaves
      // the quaternion's y and z at 0.
      ASSERT_EQ(p.x, 0.25f) << "at " << second << " s";
      ASSERT_EQ(q.y, 0.f) << "at " << second << " s";
      ASSERT_EQ(q.z, 0.f) << "at " << second << " s";
      ASSERT_EQ(body->velocity().x, 0.f);
    }
  }
  // Guards against passing for the wrong reason, as a body that stood still would meet the checks
  // above too.
  EXPECT_GT(body->transform()->position().z, 50.f) << "it did move in the plane";
}

// A 2 kg unit cube in free space: an impulse through its middle spins it only when the centre of mass is
// elsewhere, and the spin is I⁻¹·(r × J) about that centre.
TEST_F(PhysicsTest, CentreOfMassOffsetDecidesTheSpinOfAPushAtAPoint) {
  // Gravity and angular drag are off so that the impulse alone decides the motion of both cubes.
  auto make = [&](const std::string& name, Vector3 at) {
    engine::Rigidbody* body = BoxBody(name, at, {1.f, 1.f, 1.f}, 2.f);
    body->SetUseGravity(false);
    body->SetAngularDrag(0.f);
    body->SetMaxAngularVelocity(100.f);
    return body;
  };
  engine::Rigidbody* centred = make("centred", {0.f, 0.f, 0.f});
  engine::Rigidbody* offset = make("offset", {10.f, 0.f, 0.f});
  offset->SetCenterOfMass({0.f, -0.3f, 0.f});
  EXPECT_EQ(offset->worldCenterOfMass(), Vector3(10.f, -0.3f, 0.f));
  // About the shifted centre the cube's inertia about x and z grows by m·d².
  const float base = 2.f * 2.f / 12.f;
  // The base value is 2·(1+1)/12 = 1/3 and the shift adds 2·0.3² = 0.18, giving about 0.513. The y
  // value stays at 1/3 because the shift runs along that axis.
  EXPECT_NEAR(offset->inertiaTensor().x, base + 2.f * 0.09f, 1e-5f);
  EXPECT_NEAR(offset->inertiaTensor().y, base, 1e-5f);
  EXPECT_NEAR(offset->inertiaTensor().z, base + 2.f * 0.09f, 1e-5f);

  const Vector3 impulse{0.f, 0.f, 4.f};
  centred->AddForceAtPosition(impulse, centred->transform()->position(), ForceMode::Impulse);
  // The push goes through the cube's middle, which for this body lies 0.3 m above its centre of
  // mass.
  offset->AddForceAtPosition(impulse, offset->transform()->position(), ForceMode::Impulse);
  Steps(1);
  EXPECT_EQ(centred->angularVelocity(), Vector3::zero());
  EXPECT_NEAR(centred->velocity().z, 2.f, 1e-6f);
  // r = (0, 0.3, 0) from the centre of mass; r × J = (1.2, 0, 0).
  EXPECT_NEAR(offset->angularVelocity().x, 1.2f / (base + 0.18f), 1e-4f);
  // The same 4/2 = 2 m/s as the centred cube: where the push lands changes the spin, not the
  // linear velocity.
  EXPECT_NEAR(offset->velocity().z, 2.f, 1e-6f);
  const Vector3 top = offset->worldCenterOfMass() + Vector3{0.f, 1.f, 0.f};
  // For a point 1 m above the centre, ω × r is ωx along z. With ωx about 2.34 the point moves at
  // about 4.34 m/s.
  EXPECT_NEAR(offset->GetPointVelocity(top).z, 2.f + offset->angularVelocity().x, 1e-4f) << "v + ω × r";
}

TEST_F(PhysicsTest, MovedTransformTeleportsTheBodyBeforeTheNextStep) {
  engine::Rigidbody* ball = SphereBody("ball", {0.f, 10.f, 0.f});
  ball->SetUseGravity(false);
  ball->SetVelocity({0.f, 0.f, 1.f});
  Steps(5);
  ball->transform()->SetPosition({5.f, 10.f, 0.f});
  // The ray passes through the ball's new place but hits nothing, as the physics side still holds
  // the old position until the sync.
  EXPECT_FALSE(engine::Physics::Raycast({5.f, 20.f, 0.f}, Vector3::down(), 20.f)) << "queries see it after a sync";
  engine::Physics::SyncTransforms();
  EXPECT_TRUE(engine::Physics::Raycast({5.f, 20.f, 0.f}, Vector3::down(), 20.f));
  Steps(1);
  EXPECT_NEAR(ball->transform()->position().x, 5.f, 1e-6f);
  // The teleport put z back to 0, dropping the 0.1 m covered earlier, and one step at 1 m/s adds
  // 0.02.
  EXPECT_NEAR(ball->transform()->position().z, 0.02f, 1e-6f) << "keeps its velocity";
}

TEST_F(PhysicsTest, KinematicBodyPushesWithTheVelocityOfItsMoves) {
  StaticBox("ground", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
  engine::Rigidbody* pusher = BoxBody("pusher", {0.f, 0.5f, 0.f}, {1.f, 1.f, 1.f});
  pusher->SetIsKinematic(true);
  engine::Rigidbody* crate = BoxBody("crate", {0.f, 0.5f, 1.2f}, {1.f, 1.f, 1.f});
  Steps(5);
  for (int i = 1; i <= 50; ++i) {
    // One target per step, each 0.04 m further on, so the body's velocity can be derived from the
    // moves.
    pusher->MovePosition({0.f, 0.5f, 0.04f * static_cast<float>(i)});
    Steps(1);
  }
  EXPECT_NEAR(pusher->transform()->position().z, 2.f, 1e-5f) << "went exactly where it was moved";
  EXPECT_NEAR(pusher->velocity().z, 2.f, 1e-3f) << "0.04 m per 0.02 s step";
  // The crate starts 0.2 m ahead of the pusher's face. Two unit cubes in contact have centres 1 m
  // apart; 0.9 leaves room for slight overlap.
  EXPECT_GT(crate->transform()->position().z, 2.f + 0.9f) << "pushed ahead of it";
  // A teleport of a kinematic body carries no velocity.
  pusher->transform()->SetPosition({10.f, 3.f, 0.f});
  Steps(1);
  // Taken as a move, the 10 m jump in x within one 0.02 s step would have meant 500 m/s.
  EXPECT_EQ(pusher->velocity(), Vector3::zero());
  Steps(20);
  EXPECT_EQ(pusher->transform()->position().y, 3.f) << "no gravity while kinematic";
  pusher->SetIsKinematic(false);
  // 20 steps are 0.4 s, a fall of about 0.8 m from y = 3.
  Steps(20);
  EXPECT_LT(pusher->transform()->position().y, 2.5f) << "falls once dynamic again";
}

TEST_F(PhysicsTest, ContinuousDetectionStopsASmallFastBodyAtAThinWall) {
  StaticBox("wall", {0.f, 0.f, 10.f}, {10.f, 10.f, 0.1f});
  auto shoot = [&](const std::string& name, float x, engine::CollisionDetectionMode mode) {
    engine::Rigidbody* b = SphereBody(name, {x, 0.f, 0.f}, 0.1f);
    b->SetUseGravity(false);
    b->SetCollisionDetectionMode(mode);
    b->SetVelocity({0.f, 0.f, 200.f});  // 4 m per step, forty times its size
    return b;
  };
  // The two balls fly 4 m apart, both well inside the 10 m wide wall. In steps of 4 m the discrete
  // one goes from z = 8 to 12 and is never at the wall when contacts are looked for.
  engine::Rigidbody* discrete = shoot("discrete", -2.f, engine::CollisionDetectionMode::Discrete);
  engine::Rigidbody* continuous = shoot("continuous", 2.f, engine::CollisionDetectionMode::Continuous);
  Steps(10);
  EXPECT_GT(discrete->transform()->position().z, 10.f) << "tunnels without it";
  EXPECT_LT(continuous->transform()->position().z, 10.f);
}

TEST_F(PhysicsTest, RestingBodySleepsAndWakesWhenPushedOrWhenItsSupportGoes) {
  engine::BoxCollider* shelf = StaticBox("shelf", {0.f, -0.5f, 0.f}, {4.f, 1.f, 4.f});
  engine::Rigidbody* crate = BoxBody("crate", {0.f, 0.5f, 0.f}, {1.f, 1.f, 1.f});
  engine::Rigidbody* driven = BoxBody("driven", {2.f, 0.5f, 0.f}, {1.f, 1.f, 1.f});
  driven->SetSleepThreshold(0.f);
  Steps(200);
  EXPECT_TRUE(crate->IsSleeping());
  EXPECT_FALSE(driven->IsSleeping()) << "a zero threshold keeps a body awake";
  crate->AddForce({0.f, 0.f, 1.f}, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_FALSE(crate->IsSleeping());
  // The push gives 1 m/s; the lower bound leaves room for what friction takes in the first step.
  EXPECT_GT(crate->velocity().z, 0.5f);
  Steps(200);
  // The crate has to be asleep again here, or the fall below would not show that losing its
  // support wakes it.
  ASSERT_TRUE(crate->IsSleeping());
  // Nothing acts on the crate directly this time: only the thing it rests on is removed.
  engine::Destroy(shelf->gameObject());
  Steps(20);
  EXPECT_LT(crate->transform()->position().y, 0.f) << "fell once the shelf went";
}

}  // namespace
}  // namespace crag::testing
