/*
 * Runs one set of movement rules over the four vehicle strategies, each described by a row with
 * its factory, speed and pitching. The tests call Move directly on a body at the origin and read
 * back the position, rotation and velocity. No frame runs between those calls, so the physics does
 * not carry the body along and each call is one step of speed times the last frame time. The
 * fixture must therefore have run a frame before the first Move. A missing model and a missing
 * body are checked apart from the rows.
 */
#include "samples/vehicles/VehicleStrategies.h"

#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "samples/common/SampleErrors.h"
#include "tests/testkit/EngineTest.h"

namespace crag::samples {
namespace {

using engine::Vector3;

struct StrategyRow {
  const char* name;
  std::function<std::unique_ptr<IVehicle>(engine::Rigidbody*)> make;
  // Must equal the speed passed inside make, because the expected step length and velocity are
  // worked out from it.
  float speed;
  // True for a kind that tilts its nose towards a target at another height; the others keep their
  // forward direction level.
  bool pitches;
};

class VehicleStrategyTest : public crag::testing::EngineTest, public ::testing::WithParamInterface<StrategyRow> {
 protected:
  VehicleStrategyTest() {
    engine::GameObject* object = world().CreateGameObject("Vehicle");
    body = object->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);  // a free body, so the velocity a strategy sets can be read back
    node = object->transform();
    Frames(1);  // the frame time is now one frame
  }
  engine::Rigidbody* body = nullptr;
  engine::Transform* node = nullptr;
};

TEST_P(VehicleStrategyTest, ReachesTheTargetsGroundPointExactlyAndStaysThere) {
  std::unique_ptr<IVehicle> strategy = GetParam().make(body);
  const Vector3 target{4.f, 0.f, -6.f};
  int frames = 0;
  // The bound only stops a strategy that never lands exactly on the target; the assert after the
  // loop reports it.
  for (; frames < 100000; ++frames) {
    strategy->Move(target);
    if (node->position().x == target.x && node->position().z == target.z) break;
  }
  ASSERT_LT(frames, 100000);
  const float step = GetParam().speed * engine::Time::deltaTime();
  // The loop breaks before counting the last call, hence frames + 1. The distance is the square
  // root of 52, about 7.21, and the last step may be cut short, so the total can exceed it by up
  // to one step.
  EXPECT_NEAR(static_cast<float>(frames + 1) * step, std::sqrt(16.f + 36.f), step + 1e-3f);
  strategy->Move(target);
  EXPECT_EQ(node->position(), target);
  const Vector3 velocity = body->velocity();
  EXPECT_NEAR(velocity.magnitude(), GetParam().speed, 1e-4f) << "the velocity is set on every call";
}

// The travel goes to (0, 0, 40) from a start 2 above the ground, so the path slopes down. A
// pitching kind still looks at the real target 30 up, so its nose rises while it sinks.
TEST_P(VehicleStrategyTest, ATargetAboveTheGroundIsTravelledToAtHeightZero) {
  std::unique_ptr<IVehicle> strategy = GetParam().make(body);
  node->SetPosition({0.f, 2.f, 0.f});
  const Vector3 target{0.f, 30.f, 40.f};
  strategy->Move(target);
  const Vector3 after = node->position();
  const float step = GetParam().speed * engine::Time::deltaTime();
  EXPECT_LT(after.y, 2.f) << "part of the step closes the height";
  EXPECT_LT(after.z, step) << "so less than a step goes forward";
  if (GetParam().pitches) {
    EXPECT_GT(node->forward().y, 0.f);
  } else {
    EXPECT_FLOAT_EQ(node->forward().y, 0.f);
  }
  for (int i = 0; i < 100000 && (node->position().z != target.z); ++i) strategy->Move(target);
  EXPECT_EQ(node->position().z, target.z);
  EXPECT_EQ(node->position().y, 0.f);
}

// The target is the body's own position, so the heading is a zero vector, which cannot be
// normalized. The starting 40 degrees show that the rotation is kept and not reset to identity.
TEST_P(VehicleStrategyTest, AZeroHeadingKeepsAFiniteRotation) {
  std::unique_ptr<IVehicle> strategy = GetParam().make(body);
  const engine::Quaternion before = engine::Quaternion::Euler(0.f, 40.f, 0.f);
  node->SetRotation(before);
  strategy->Move({0.f, 0.f, 0.f});
  const engine::Quaternion after = node->rotation();
  EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z) && std::isfinite(after.w));
  EXPECT_NEAR(engine::Quaternion::Angle(before, after), 0.f, 1e-3f);
  EXPECT_EQ(node->position(), Vector3::zero());
}

TEST_P(VehicleStrategyTest, AStoppedClockLeavesThePoseAndStillSetsTheVelocity) {
  std::unique_ptr<IVehicle> strategy = GetParam().make(body);
  engine::Time::SetTimeScale(0.f);
  // The new scale reaches the frame time only with a frame; without this one, Move would still
  // take a full step.
  Frames(1);
  node->SetRotation(engine::Quaternion::Euler(0.f, 90.f, 0.f));
  strategy->Move({0.f, 0.f, 10.f});
  EXPECT_EQ(node->position(), Vector3::zero());
  EXPECT_NEAR(engine::Quaternion::Angle(node->rotation(), engine::Quaternion::Euler(0.f, 90.f, 0.f)), 0.f, 1e-3f);
  // The body faces +x after its 90 degree turn while the target lies along +z, so the velocity
  // follows the current facing and not the direction to the target.
  EXPECT_NEAR(body->velocity().x, GetParam().speed, 1e-4f);
  engine::Time::SetTimeScale(1.f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, VehicleStrategyTest,
    ::testing::Values(
        StrategyRow{"Car", [](engine::Rigidbody* b) { return std::make_unique<Car>(b, 3.f, 2.f); }, 3.f, false},
        StrategyRow{"Drone", [](engine::Rigidbody* b) { return std::make_unique<Drone>(b, 10.f, 5.f); }, 10.f, true},
        StrategyRow{"Hovercraft", [](engine::Rigidbody* b) { return std::make_unique<Hovercraft>(b, 5.f, 3.f); }, 5.f, false},
        StrategyRow{"Ship", [](engine::Rigidbody* b) { return std::make_unique<Ship>(b, 1.f, 1.f); }, 1.f, false}),
    [](const ::testing::TestParamInfo<StrategyRow>& row) { return std::string(row.param.name); });

// Templates are registered for the whole test program, and the vehicle's own tests register "Car" and "Ship";
// no test registers these two.
TEST_F(VehicleStrategyTest, AMissingModelIsNothingOnEveryCallWithoutALogLine) {
  // Built by hand, because a plain TEST_F has no row and GetParam must not be called in it.
  Drone drone(body, 10.f, 5.f);
  Hovercraft hovercraft(body, 5.f, 3.f);
  // The second round checks that a lookup that has failed once gives the same quiet null again.
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(drone.GetModel(), nullptr);
    EXPECT_EQ(hovercraft.GetModel(), nullptr);
  }
  EXPECT_TRUE(log().Lines().empty());
}

TEST(VehicleStrategyConstruction, AStrategyNeedsABody) {
  // The null body is refused in the constructor, so a strategy that exists has been given a body
  // and Move is never reached without one.
  EXPECT_THROW(Car(nullptr, 1.f, 1.f), NullReferenceError);
  EXPECT_THROW(Ship(nullptr, 1.f, 1.f), NullReferenceError);
}

}  // namespace
}  // namespace crag::samples
