// Collider geometry: closest points and bounds under rotation and scale, and unusable settings that are left
// out with a logged reason instead of breaking the step.

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace crag::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

TEST_F(PhysicsTest, ClosestPointsAndBoundsFollowRotationAndScale) {
  // A 2×1×1 box, turned 90° about y (its long side along z) and scaled ×2 along its own x: 4 long in world z.
  engine::BoxCollider* box = StaticBox("box", {10.f, 0.f, 0.f}, {2.f, 1.f, 1.f});
  box->transform()->SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));
  box->transform()->SetLocalScale({2.f, 1.f, 1.f});
  auto* ball = Object("ball", {0.f, 5.f, 0.f})->AddComponent<engine::SphereCollider>();
  ball->SetRadius(0.5f);
  ball->transform()->SetLocalScale({1.f, 3.f, 1.f});  // the largest scale sets the radius: 1.5
  auto* capsule = Object("capsule", {0.f, 0.f, 20.f})->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.5f);
  capsule->SetHeight(3.f);
  capsule->SetDirection(0);  // along x: segment from x = −1 to 1
  Steps(1);

  struct Case {
    engine::Collider* collider;
    Vector3 query, expected;
  };
  const Case cases[] = {
      {box, {10.f, 0.f, 9.f}, {10.f, 0.f, 2.f}},      // beyond the far end in z
      {box, {12.f, 3.f, 0.f}, {10.5f, 0.5f, 0.f}},    // off a corner edge
      {box, {10.2f, 0.1f, 1.f}, {10.2f, 0.1f, 1.f}},  // inside: itself
      {ball, {0.f, 5.f, 4.f}, {0.f, 5.f, 1.5f}},
      {ball, {0.f, 5.f, 1.f}, {0.f, 5.f, 1.f}},
      {capsule, {3.f, 0.f, 20.f}, {1.5f, 0.f, 20.f}},  // past the cap
      {capsule, {0.5f, 2.f, 20.f}, {0.5f, 0.5f, 20.f}},  // beside the side
  };
  for (const Case& c : cases) {
    const Vector3 p = c.collider->ClosestPoint(c.query);
    EXPECT_LT(Vector3::Distance(p, c.expected), 1e-4f) << c.collider->gameObject()->name() << " at " << c.query.z;
  }
  const engine::Bounds b = box->bounds();
  EXPECT_LT(Vector3::Distance(b.min(), {9.5f, -0.5f, -2.f}), 1e-4f);
  EXPECT_LT(Vector3::Distance(b.max(), {10.5f, 0.5f, 2.f}), 1e-4f);
  EXPECT_LT(Vector3::Distance(ball->bounds().extents, Vector3::one() * 1.5f), 1e-4f);
}

TEST_F(PhysicsTest, UnusableMeshIsLeftOutWithAReason) {
  auto broken = std::make_shared<engine::PhysicsMesh>(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}},
                                                      std::vector<int>{0, 1, 7});
  broken->SetName("bridge");
  StaticMesh("bridge", broken);
  engine::Rigidbody* ball = SphereBody("ball", {0.2f, 1.f, 0.2f}, 0.1f);
  Steps(50);
  EXPECT_TRUE(log().Contains("mesh 'bridge' cannot be used: index 7 at 2 is outside its 3 vertices"));
  EXPECT_LT(ball->transform()->position().y, 0.f) << "nothing there to land on";
  broken->SetTriangles({0, 2, 1});  // fixed: picked up at the next step
  ball->SetPosition({0.2f, 1.f, 0.2f});
  ball->SetVelocity(Vector3::zero());
  Steps(50);
  EXPECT_NEAR(ball->transform()->position().y, 0.1f, 0.01f);
}

}  // namespace
}  // namespace crag::testing
