// The shipped vehicles on the test track in the real physics world.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/vehicle/InputController.h"
#include "tests/game/vehicle/VehicleTestKit.h"

namespace crag::testing {
namespace {

using engine::Vector3;

// Maps the 0 to 360 Euler angle to a signed one, so 350 becomes -10 and small tilts either way
// compare near 0. Negative is nose up.
float Pitch(const engine::Rigidbody& body) {
  float x = body.rotation().eulerAngles().x;
  return x > 180.f ? x - 360.f : x;
}

// Where a wheel's tyre bottom is relative to the track under it.
float Clearance(const WheelController& wheel) {
  // Measured straight down, not along the slope's normal, so negative means sunk. A tyre just
  // touching the 15 degree climb shows a small positive gap: a radius of 0.5 gives 0.5 / cos(15) -
  // 0.5, about 0.018.
  const Vector3 p = wheel.transform()->position();
  return p.y - wheel.radius() - TrackHeight(p.z);
}

TEST_F(VehicleTest, FullGasFromRestClimbsTheSlopeWithEveryWheelOnTheTrack) {
  BuildTrack();
  carController* car = Spawn(DefaultVehicleTemplate);
  // Half a second to drop from the spawn height and settle, before the wheels' x positions are
  // recorded.
  Steps(25);
  std::vector<float> startX;
  for (const auto& wheel : car->wheelControllers) startX.push_back(wheel->transform()->position().x);
  int climbSteps = 0, touchingSteps = 0;
  float deepest = 0.f;
  // At most 500 steps, or 10 s, so a vehicle that gets stuck fails the check below instead of
  // looping forever.
  for (int i = 0; i < 500 && Body(*car).position().z < kClimbEnd; ++i) {
    car->moveVInput = 1.f;
    Steps(1);
    const float z = Body(*car).position().z;
    // Skips 3 units at each end of the climb, where the wheels straddle the bend and the body's z
    // does not tell which surface they are on.
    if (z < kClimbStart + 3.f || z > kClimbEnd - 3.f) continue;
    ++climbSteps;
    for (std::size_t w = 0; w < car->wheelControllers.size(); ++w) {
      const WheelController& wheel = *car->wheelControllers[w];
      EXPECT_EQ(wheel.transform()->position().x, startX[w]) << "the wheels stay on the track plane";
      touchingSteps += wheel.hasHit ? 1 : 0;
      deepest = std::min(deepest, Clearance(wheel));
    }
  }
  EXPECT_GE(Body(*car).position().z, kClimbEnd) << "reached the top";
  // Without a counted step the contact check below would compare 0 with 0 and pass.
  ASSERT_GT(climbSteps, 0);
  // The product is formed before the division, as 9 / 10 alone is 0 in integers. For example, 100
  // steps with four wheels need 360 contacts of 400, which leaves room for short hops.
  EXPECT_GE(touchingSteps, climbSteps * static_cast<int>(car->wheelControllers.size()) * 9 / 10)
      << "the wheels keep to the slope";
  EXPECT_GT(deepest, -0.06f) << "no tyre sinks into the slope";
}

TEST_F(VehicleTest, EveryVehicleRestsOnItsWheelsWithoutSinking) {
  BuildTrack();
  for (const VehicleBlueprint& blueprint : VehicleBlueprints()) {
    // The pointer difference is the blueprint's index, which relies on VehicleBlueprints()
    // returning the same storage on each call. Vehicles are placed at z = -20, -10, 0 and so on,
    // and the flat ends at 30.
    carController* car = Spawn(blueprint.templateName, -20.f + 10.f * static_cast<float>(&blueprint - VehicleBlueprints().data()));
    Steps(150);
    EXPECT_TRUE(car->grounded) << blueprint.templateName;
    EXPECT_LT(std::fabs(Pitch(Body(*car))), 2.f) << blueprint.templateName;
    EXPECT_LT(Body(*car).velocity().magnitude(), 0.05f) << blueprint.templateName;
    for (const auto& wheel : car->wheelControllers) {
      EXPECT_TRUE(wheel->hasHit) << wheel->gameObject()->name();
      EXPECT_NEAR(Clearance(*wheel), 0.f, 0.05f) << wheel->gameObject()->name();
    }
    // Removed, with a step run, before the next vehicle is spawned, so the vehicles are tested one
    // at a time.
    world().Destroy(car->gameObject());
    Steps(1);
  }
}

// A 6 degree slope rising along z.
engine::MeshCollider* GentleSlope(engine::World& world) {
  const float rise = std::tan(6.f * engine::Mathf::Deg2Rad);
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  for (int i = 0; i <= 60; ++i) {
    const float z = -30.f + static_cast<float>(i);
    vertices.push_back({-5.f, z * rise, z});
    vertices.push_back({5.f, z * rise, z});
  }
  // Two triangles for each pair of neighbouring rows, wound in the same order as in TrackMesh so
  // that the faces point up.
  for (int i = 0; i < 60; ++i) triangles.insert(triangles.end(), {2 * i, 2 * i + 2, 2 * i + 1, 2 * i + 1, 2 * i + 2, 2 * i + 3});
  auto* collider = world.CreateGameObject("Slope")->AddComponent<engine::MeshCollider>();
  collider->SetSharedMesh(std::make_shared<engine::PhysicsMesh>(std::move(vertices), std::move(triangles)));
  return collider;
}

TEST_F(VehicleTest, WithoutInputItStopsAndHoldsOnAGentleSlope) {
  GentleSlope(world());
  const float rise = std::tan(6.f * engine::Mathf::Deg2Rad);
  engine::GameObject* source = engine::AssetDatabase::GetTemplate(DefaultVehicleTemplate);
  // Placed by hand because Spawn uses the track's height and no rotation. A pitch of -6 raises the
  // nose to match the slope.
  engine::GameObject* go = world().Instantiate(*source, Vector3(0.f, 1.4f, 0.f), engine::Quaternion::Euler(-6.f, 0.f, 0.f));
  carController* car = go->GetComponent<carController>();
  Body(*car).SetVelocity({0.f, -1.f * rise, -1.f});  // rolling back down the slope
  Steps(100);
  // The first 2 s are for stopping. Only the drift over the following 3 s is limited, so a slow
  // creep shows up.
  const float z = Body(*car).position().z;
  Steps(150);
  EXPECT_TRUE(car->grounded);
  EXPECT_NEAR(Body(*car).position().z, z, 0.02f) << "held by the idle brake";
  EXPECT_LT(Body(*car).velocity().magnitude(), 0.02f);
}

TEST_F(VehicleTest, FullBrakeFromSpeedStopsItSoonerThanRollingOut) {
  BuildTrack();
  // Each call runs a new vehicle through the same 2.5 s of full gas, so the two distances differ
  // only by the input used to stop. It starts at z = 100, on the long flat past the drop.
  auto stoppingDistance = [&](float input) {
    carController* car = Spawn(DefaultVehicleTemplate, 100.f);
    Steps(25);
    for (int i = 0; i < 125; ++i) {
      car->moveVInput = 1.f;
      Steps(1);
    }
    const float speed = Body(*car).velocity().z;
    EXPECT_GT(speed, 20.f);
    const float from = Body(*car).position().z;
    int steps = 0;
    // Stops just above zero because full brake turns into reverse drive at low speed; going on
    // would shorten the measured distance by driving back.
    while (Body(*car).velocity().z > 0.05f && steps < 1000) {
      car->moveVInput = input;
      Steps(1);
      ++steps;
    }
    const float distance = Body(*car).position().z - from;
    EXPECT_LT(steps, 1000) << "stopped at input " << input;
    world().Destroy(car->gameObject());
    Steps(1);
    return distance;
  };
  const float braked = stoppingDistance(-1.f);
  const float rolled = stoppingDistance(0.f);
  EXPECT_LT(braked, rolled * 0.8f);
}

TEST_F(VehicleTest, LeanTorqueInTheAirTurnsTheVehicle) {
  auto spin = [&](int lean) {
    carController* car = Spawn(DefaultVehicleTemplate, 0.f, 300.f);  // no ground below
    auto* leanControl = car->GetComponent<InputController>();
    Steps(1);
    for (int i = 0; i < 25; ++i) {
      // Applied again before every step, for half a second in all.
      leanControl->ApplyTorque(lean);
      Steps(1);
    }
    EXPECT_FALSE(car->grounded);
    const float pitch = Pitch(Body(*car));
    world().Destroy(car->gameObject());
    Steps(1);
    return pitch;
  };
  // The run without lean is the baseline, so any pitch the vehicle gains by itself is taken out of
  // the two comparisons.
  const float level = spin(0);
  EXPECT_NEAR(level, 0.f, 0.5f);
  EXPECT_LT(spin(1), level - 10.f) << "gas leans the nose up";
  EXPECT_GT(spin(-1), level + 10.f) << "brake leans the nose down";
}

// At 120 units per second a wheel covers 2.4 units in a step, more than two of the mesh's one-unit
// quads. The depth is sampled after every step, because a wheel could sink and come up again
// before the end.
TEST_F(VehicleTest, FastWheelsNeitherSinkNorTunnel) {
  BuildTrack();
  carController* car = Spawn(DefaultVehicleTemplate, 95.f);
  Steps(30);
  Body(*car).SetVelocity({0.f, 0.f, 120.f});
  // The wheels' own bodies need the speed too, or they would hold the chassis back at the start.
  for (const auto& wheel : car->wheelControllers) wheel->rb->SetVelocity({0.f, 0.f, 120.f});
  float deepest = 0.f;
  for (int i = 0; i < 75; ++i) {
    car->moveVInput = 1.f;
    Steps(1);
    for (const auto& wheel : car->wheelControllers) deepest = std::min(deepest, Clearance(*wheel));
  }
  EXPECT_GT(Body(*car).position().z, 180.f);
  EXPECT_GT(deepest, -0.1f);
}

}  // namespace
}  // namespace crag::testing
