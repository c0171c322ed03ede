// How components and transforms stay in step with the simulation: moved static colliders, interpolated
// rendering poses, copies made by Instantiate, and bodies gaining or losing colliders at run time.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace crag::testing {
namespace {

using engine::Physics;
using engine::Vector3;

// Moves its object 0.5 m along z in every FixedUpdate, like a wall following the player.
class Follower final : public engine::Behaviour {
 public:
  // Each call adds to the last position, so the distance covered counts the steps: 20 steps make
  // 10 m.
  void FixedUpdate() override { transform()->Translate({0.f, 0.f, 0.5f}, true); }
};

// Moves made in FixedUpdate reach the queries by themselves. Moves made between steps do not,
// until SyncTransforms runs or automatic syncing is on; the three later raycasts check those
// states in turn.
TEST_F(PhysicsTest, StaticColliderMovedEveryStepIsWhereItsTransformIs) {
  engine::BoxCollider* wall = StaticBox("wall", {0.f, 0.f, 0.f}, {4.f, 4.f, 0.2f});
  wall->gameObject()->AddComponent<Follower>();
  Steps(20);
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 100.f}, Vector3::back(), hit));
  // The ray comes from z = 100, so it meets the wall's far face, half the 0.2 m thickness beyond
  // its centre.
  EXPECT_NEAR(hit.point.z, 10.f + 0.1f, 1e-4f);
  EXPECT_NEAR(wall->bounds().center.z, 10.f, 1e-5f);

  wall->transform()->SetPosition({0.f, 0.f, 50.f});  // moved outside a step: seen after a sync
  // The transform already says 50, but the query still answers from the pose of the last step.
  ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 100.f}, Vector3::back(), hit));
  EXPECT_NEAR(hit.point.z, 10.1f, 1e-4f);
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 100.f}, Vector3::back(), hit));
  EXPECT_NEAR(hit.point.z, 50.1f, 1e-4f);
  // From here on a raycast picks up a moved transform without an explicit sync, so the next one
  // finds 60.1 directly.
  Physics::SetAutoSyncTransforms(true);
  wall->transform()->SetPosition({0.f, 0.f, 60.f});
  ASSERT_TRUE(Physics::Raycast({0.f, 0.f, 100.f}, Vector3::back(), hit));
  EXPECT_NEAR(hit.point.z, 60.1f, 1e-4f);
}

// Records the transform as each callback sees it.
class PoseProbe final : public engine::Behaviour {
 public:
  void FixedUpdate() override { fixed = transform()->position(); }
  void Update() override { update = transform()->position(); }
  void LateUpdate() override { late = transform()->position(); }
  // Every callback overwrites its own field. After a frame that ran no physics step, fixed
  // therefore still holds the pose from the latest step, while update and late belong to the
  // current frame.
  Vector3 fixed{}, update{}, late{};
};

TEST_F(PhysicsTest, ManualSimulationStepsOnlyWhenAsked) {
  StaticBox("ground", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
  engine::Rigidbody* ball = SphereBody("ball", {0.f, 0.6f, 0.f}, 0.5f);
  auto* log = ball->gameObject()->AddComponent<ContactRecorder>();
  Physics::SetAutoSimulation(false);
  Steps(10);
  // Exact equality is intended: with automatic simulation off, ten steps of the clock must not
  // move the ball at all.
  EXPECT_EQ(ball->transform()->position().y, 0.6f);
  // Ten calls simulate 0.2 s. Falling the 0.1 m to the ground takes about 0.14 s, so the ball
  // lands within them.
  for (int i = 0; i < 10; ++i) Physics::Simulate(0.02f);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.01f);
  EXPECT_EQ(log->Count("CollisionEnter"), 1) << "callbacks come with the manual step";
}

// The simulated pose moves in 0.12 m jumps, and the blend hides them by showing a point between
// the last two poses. Update must still read the simulated pose, so the blend may reach the
// transform only between Update and LateUpdate.
TEST_F(PhysicsTest, InterpolatedBodyShowsBlendedPosesOnlyAfterUpdate) {
  clock().SetFrameSeconds(1.0 / 60.0);  // frames no longer line up with steps
  engine::Rigidbody* ball = SphereBody("ball", {0.f, 0.f, 0.f});
  ball->SetUseGravity(false);
  ball->SetVelocity({0.f, 0.f, 6.f});  // 0.12 m per step
  ball->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
  auto* probe = ball->gameObject()->AddComponent<PoseProbe>();
  Frames(30);
  for (int frame = 0; frame < 12; ++frame) {
    Frames(1);
    const engine::TimeState& t = world().TimeData();
    // The fraction of a step that has passed since the last one. At 0.5 the shown pose trails the
    // simulated one by half a step, 0.06 m.
    const double alpha = (t.time - t.fixedTime) / t.fixedDeltaTime;
    const float simulated = ball->position().z;
    EXPECT_EQ(probe->update.z, simulated) << "Update sees the simulated pose";
    EXPECT_NEAR(probe->late.z, simulated - 0.12 * (1.0 - alpha), 1e-5) << "LateUpdate sees the blend, frame " << frame;
    // After the frame the transform keeps the blended pose, while the body's own position() still
    // gives the simulated one.
    EXPECT_NEAR(ball->transform()->position().z, probe->late.z, 1e-6f);
  }
  Frames(1);
  // FixedUpdate runs ahead of its step, so the recorded pose is one step, 0.12 m, behind the body,
  // whether or not this last frame contained a step.
  EXPECT_NEAR(probe->fixed.z, ball->position().z - 0.12f, 1e-5f) << "FixedUpdate saw the simulated pose before the step";
}

// Only A is given a velocity and only B starts in the air, so B landing with z still near 0 shows
// that the copies share no motion. The template must stay out of the simulation.
TEST_F(PhysicsTest, InstantiatedCopiesSimulateOnTheirOwn) {
  engine::GameObject* crate = world().CreateTemplate("crate");
  crate->AddComponent<engine::BoxCollider>();
  auto* rb = crate->AddComponent<engine::Rigidbody>();
  rb->SetMass(4.f);
  rb->SetDrag(1.f);
  rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  // A collider on a child without a Rigidbody of its own belongs to the parent's body. Each copy
  // must tie this child to its own body, not to the template's.
  engine::GameObject* handle = world().CreateGameObject("handle", crate->transform());
  handle->transform()->SetLocalPosition({0.f, 1.f, 0.f});
  handle->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  StaticBox("ground", {0.f, -0.5f, 0.f}, {100.f, 1.f, 100.f});

  engine::GameObject* a = world().Instantiate(*crate, Vector3{0.f, 0.5f, 0.f}, engine::Quaternion::identity());
  engine::GameObject* b = world().Instantiate(*crate, Vector3{10.f, 5.f, 0.f}, engine::Quaternion::identity());
  auto* ra = a->GetComponent<engine::Rigidbody>();
  auto* rbB = b->GetComponent<engine::Rigidbody>();
  ra->SetVelocity({0.f, 0.f, 3.f});
  Steps(100);
  EXPECT_EQ(rbB->mass(), 4.f);
  EXPECT_EQ(rbB->drag(), 1.f);
  EXPECT_EQ(b->transform()->GetChild(0)->GetComponent<engine::Collider>()->attachedRigidbody(), rbB);
  // The box has volume 1 with its centre at y = 0, the sphere about 0.524 at y = 1, so the centre
  // of mass lies at 0.524 / 1.524, about 0.344.
  EXPECT_NEAR(rbB->centerOfMass().y, 1.f * (4.f / 3.f * 3.14159265f * 0.125f) / (1.f + 4.f / 3.f * 3.14159265f * 0.125f), 1e-4f)
      << "the child sphere pulls the centre of mass up by its volume share";
  EXPECT_NEAR(b->transform()->position().y, 0.5f, 0.02f) << "B fell and landed";
  EXPECT_NEAR(b->transform()->position().z, 0.f, 1e-3f);
  EXPECT_GT(a->transform()->position().z, 0.1f) << "A slid";
  EXPECT_EQ(a->transform()->rotation(), engine::Quaternion::identity()) << "frozen rotation copied";
  EXPECT_TRUE(crate->GetComponent<engine::Rigidbody>()->State() == nullptr) << "the template has no body";
}

// One object passes through three states: a body without a shape, a body with a box, and a box
// without a body. The order matters, since the last check needs the box to have landed first.
TEST_F(PhysicsTest, BodyFollowsItsCollidersComingAndGoing) {
  StaticBox("ground", {0.f, -0.5f, 0.f}, {100.f, 1.f, 100.f});
  engine::GameObject* go = Object("thing", {0.f, 3.f, 0.f});
  auto* rb = go->AddComponent<engine::Rigidbody>();
  Steps(10);
  EXPECT_LT(go->transform()->position().y, 3.f) << "falls with no collider";
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetCenter({0.f, 0.f, 0.5f});
  // Read before any further step, so adding the box and shifting its centre must update the mass
  // properties at once.
  EXPECT_NEAR(rb->centerOfMass().z, 0.5f, 1e-6f);
  Steps(100);
  EXPECT_NEAR(go->transform()->position().y, 0.5f, 0.02f) << "now lands on its new box";
  engine::Destroy(rb);
  // The steps let the destruction take effect before the box is asked for its body.
  Steps(2);
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  // The box is offset by 0.5 in z, so the ball starts above its middle. It comes to rest on the
  // top at y = 1 plus its radius of 0.25; without the box it would sink to the ground at 0.25.
  engine::Rigidbody* ball = SphereBody("ball", {0.f, 3.f, 0.5f}, 0.25f);
  Steps(100);
  EXPECT_NEAR(ball->transform()->position().y, 1.25f, 0.02f) << "the box, now static, holds the ball";
}

}  // namespace
}  // namespace crag::testing
