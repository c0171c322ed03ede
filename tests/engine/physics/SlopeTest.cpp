// Bodies on triangle meshes: a 30° slope made of many triangles, and a flat grid crossed at speed.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicMaterial.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace crag::testing {
namespace {

using engine::PhysicMaterial;
using engine::PhysicMaterialCombine;
using engine::Vector3;

constexpr float kSlope = 30.f * engine::Mathf::Deg2Rad;

std::shared_ptr<PhysicMaterial> Material(float friction) {
  auto m = std::make_shared<PhysicMaterial>();
  m->SetDynamicFriction(friction);
  m->SetStaticFriction(friction);
  m->SetFrictionCombine(PhysicMaterialCombine::Minimum);
  return m;
}

struct SlopeCase {
  float friction;
  float expectedAcceleration;  // along the slope, m/s²
};

class SlopeTest : public PhysicsTest, public ::testing::WithParamInterface<SlopeCase> {};

// A 1 m box released on a 30° slope of 2 m triangles: it slides with g(sin θ − μ cos θ) or, when friction holds
// it, stays put.
TEST_P(SlopeTest, SlidesWithTheAccelerationFrictionAllows) {
  const SlopeCase c = GetParam();
  const float tanSlope = std::tan(kSlope);
  StaticMesh("slope", ProfileMesh(40, 80.f, 10.f, [&](float z) { return -tanSlope * z; }))->SetSharedMaterial(Material(c.friction));
  const Vector3 down{0.f, -std::sin(kSlope), std::cos(kSlope)};
  const Vector3 normal{0.f, std::cos(kSlope), std::sin(kSlope)};
  engine::Rigidbody* box = BoxBody("box", Vector3{0.f, -tanSlope * 10.f, 10.f} + normal * 0.5f, {1.f, 1.f, 1.f});
  box->transform()->SetRotation(engine::Quaternion::Euler(30.f, 0.f, 0.f));
  box->GetComponent<engine::BoxCollider>()->SetSharedMaterial(Material(c.friction));

  Steps(10);  // settle onto the surface
  const float v0 = Vector3::Dot(box->velocity(), down);
  const Vector3 p0 = box->transform()->position();
  Steps(50);
  const float v1 = Vector3::Dot(box->velocity(), down);
  EXPECT_NEAR(v1 - v0, c.expectedAcceleration * 1.f, 0.03f * 9.81f) << "speed gained along the slope in 1 s";
  // A box on triangles rocks a little (one contact point per triangle and step); it must not leave the surface.
  EXPECT_NEAR(Vector3::Dot(box->velocity(), normal), 0.f, 0.1f) << "stays on the surface";
  EXPECT_NEAR(Vector3::Dot(box->transform()->position() - p0, normal), 0.f, 0.03f);
  if (c.expectedAcceleration == 0.f) {
    EXPECT_LT((box->transform()->position() - p0).magnitude(), 0.01f) << "friction holds it";
  }
}

INSTANTIATE_TEST_SUITE_P(Friction, SlopeTest,
                         ::testing::Values(SlopeCase{0.f, 9.81f * 0.5f},
                                           SlopeCase{0.2f, 9.81f * (0.5f - 0.2f * 0.8660254f)},
                                           SlopeCase{1.f, 0.f}));

// A rolling ball gains (5/7)·g·sin θ per second: friction turns part of the pull into spin.
TEST_F(PhysicsTest, BallRollsDownTheSlopeAtFiveSeventhsOfGravity) {
  const float tanSlope = std::tan(kSlope);
  StaticMesh("slope", ProfileMesh(40, 80.f, 10.f, [&](float z) { return -tanSlope * z; }))->SetSharedMaterial(Material(1.f));
  const Vector3 down{0.f, -std::sin(kSlope), std::cos(kSlope)};
  const Vector3 normal{0.f, std::cos(kSlope), std::sin(kSlope)};
  engine::Rigidbody* ball = SphereBody("ball", Vector3{0.f, -tanSlope * 5.f, 5.f} + normal * 0.5f, 0.5f);
  ball->SetAngularDrag(0.f);
  ball->SetMaxAngularVelocity(100.f);
  Steps(5);
  const float v0 = Vector3::Dot(ball->velocity(), down);
  Steps(100);
  EXPECT_NEAR((Vector3::Dot(ball->velocity(), down) - v0) / 2.f, 5.f / 7.f * 9.81f * 0.5f, 0.05f);
  EXPECT_NEAR(ball->angularVelocity().x * 0.5f, Vector3::Dot(ball->velocity(), down), 0.05f) << "rolls, not slides";
}

// Triangle seams must not kick a fast wheel upwards (internal-edge correction).
TEST_F(PhysicsTest, FastWheelCrossesTriangleSeamsWithoutHopping) {
  StaticMesh("floor", ProfileMesh(400, 400.f, 4.f, [](float) { return 0.f; }));
  engine::Rigidbody* wheel = SphereBody("wheel", {0.f, 0.35f, 2.f}, 0.35f, 20.f);
  wheel->SetMaxAngularVelocity(1000.f);
  Steps(10);
  wheel->SetVelocity({0.f, 0.f, 60.f});
  wheel->SetAngularVelocity({60.f / 0.35f, 0.f, 0.f});
  float highest = 0.f, fastestUp = 0.f;
  for (int i = 0; i < 300; ++i) {
    Steps(1);
    highest = std::max(highest, wheel->transform()->position().y);
    fastestUp = std::max(fastestUp, wheel->velocity().y);
  }
  EXPECT_GT(wheel->transform()->position().z, 200.f);
  EXPECT_LT(highest, 0.36f);
  EXPECT_LT(fastestUp, 0.05f);
}

}  // namespace
}  // namespace crag::testing
