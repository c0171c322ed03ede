// The moves the boosters call and the pickup sensor.

#include "tests/game/run/RunFixture.h"

#include "engine/physics/SphereCollider.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "game/collectibles/Interactable.h"

namespace crag::testing {
namespace {

// Calls the vehicle's jump, nitro, pickup sensor and skip directly on CarSpecialMoves and reads
// the effect from the car, its rigidbody and the pickup. The template's body has gravity switched
// off, so falling does not blur the measured velocities. CountingPickup records who touched it and
// how often. SkipTest builds on the same vehicle and adds a path and a follower, which it hands to
// Skip.
class CountingPickup : public Interactable<carController> {
 public:
  // The pickup stays in the world when touched, so the same coin can be offered again after the
  // fail.
  void OnInteract(carController* interacter) override {
    ++touches;
    by = interacter;
  }
  int touches = 0;
  carController* by = nullptr;
};

class SpecialMovesTest : public RunFixture {
 protected:
  void SetUp() override {
    MakeRunScene();
    RegisterVehicleTemplate();
    car = MakeRunVehicle();
  }

  carController* car = nullptr;
};

TEST_F(SpecialMovesTest, JumpPushesUpAndForwardInTheStatisticsRatio) {
  auto* body = car->GetComponent<engine::Rigidbody>();
  // From rest, the velocity comes from the jump alone, so its forward to upward ratio can be
  // compared with that of the two forces, whatever the body's mass.
  body->SetVelocity(engine::Vector3::zero());
  MovesOf(car)->Jump();
  Frames(2);
  const engine::Vector3 v = body->velocity();
  ASSERT_GT(v.y, 0.f);
  const CarStatsVO& carStats = *car->config->data;
  EXPECT_NEAR(v.z / v.y, carStats.JumpForceForward() / carStats.JumpForceUp(), 1e-3f);
  // With y up and z forward, a negative turn about x lifts the nose.
  EXPECT_LT(body->angularVelocity().x, 0.f);
}

TEST_F(SpecialMovesTest, NitroForcesFullGasUntilItEnds) {
  MovesOf(car)->PlayNitro();
  EXPECT_TRUE(car->nitroActive);
  // Stands for a released gas pedal; the nitro has to write 1 back within the next frames.
  car->moveVInput = 0.f;
  Frames(3);
  EXPECT_EQ(car->moveVInput, 1.f);
  MovesOf(car)->EndNitro();
  EXPECT_FALSE(car->nitroActive);
}

TEST_F(SpecialMovesTest, ThePickupSensorHandsPickupsOverUntilTheRunFails) {
  engine::GameObject* coinObject = world().CreateGameObject("Coin");
  auto* collider = coinObject->AddComponent<engine::SphereCollider>();
  collider->SetIsTrigger(true);
  auto* coin = coinObject->AddComponent<CountingPickup>();
  MovesOf(car)->OnTriggerEnter(collider);
  EXPECT_EQ(coin->touches, 1);
  EXPECT_EQ(coin->by, car);
  engine::GameObject* plain = world().CreateGameObject("Rock");
  MovesOf(car)->OnTriggerEnter(plain->AddComponent<engine::SphereCollider>());  // nothing to collect: ignored
  hub->FailGame(FailCause::DriverDown);
  // The same coin that counted before the fail is offered again, so a total still at 1 means the
  // sensor refused it.
  MovesOf(car)->OnTriggerEnter(collider);
  EXPECT_EQ(coin->touches, 1);
}

}  // namespace
}  // namespace crag::testing

namespace crag::testing {
namespace {

// A skip along a straight 600-unit path ahead of the vehicle.
class SkipTest : public SpecialMovesTest {
 protected:
  // The base SetUp has to come first, because body is taken from the car it makes.
  void SetUp() override {
    SpecialMovesTest::SetUp();
    engine::GameObject* pathObject = world().CreateGameObject("SkipPath");
    path = pathObject->AddComponent<engine::SplineComputer>();
    // Two points on a straight line make percent easy to read as distance: 0.41 is 246 units, just
    // past the 240 where the slowing ends.
    path->spline = engine::Spline(engine::SplineType::Linear,
                                  {engine::SplinePoint({0.f, 0.f, 0.f}), engine::SplinePoint({0.f, 0.f, 600.f})});
    engine::GameObject* followerObject = world().CreateGameObject("SkipFollower");
    follower = followerObject->AddComponent<engine::SplineFollower>();
    // Disabled, so it does not travel on its own before Skip takes it over.
    follower->SetEnabled(false);
    body = car->GetComponent<engine::Rigidbody>();
  }

  engine::SplineComputer* path = nullptr;
  engine::SplineFollower* follower = nullptr;
  engine::Rigidbody* body = nullptr;
};

TEST_F(SkipTest, AFastEntrySlowsToCruiseOverTheFirstFortyPercentAndControlReturnsAtTheEnd) {
  body->SetVelocity({0.f, 0.f, 200.f});
  MovesOf(car)->Skip(path, follower);
  EXPECT_TRUE(car->controlsLocked);
  EXPECT_NEAR(MovesOf(car)->SkipSpeed(), 200.f, 1e-3f);
  MovesOf(car)->Skip(path, follower);  // a second press inside the zone changes nothing
  while (follower->GetPercent() < 0.41) Frames(1);
  EXPECT_NEAR(MovesOf(car)->SkipSpeed(), CarSpecialMoves::SkipCruiseSpeed, 1.f);
  EXPECT_TRUE(MovesOf(car)->IsSkipping());
  // The limit of 600 frames turns a skip that never ends into a failed check below instead of an
  // endless loop.
  for (int i = 0; i < 600 && MovesOf(car)->IsSkipping(); ++i) Frames(1);
  EXPECT_FALSE(MovesOf(car)->IsSkipping());
  // The follower moves in steps of a frame, so it may end slightly past SkipEnd.
  EXPECT_GE(follower->GetPercent(), CarSpecialMoves::SkipEnd);
  EXPECT_FALSE(car->controlsLocked);
}

TEST_F(SkipTest, ASkipEnteredWhileFallingKeepsItsForwardSpeedAndFloats) {
  body->SetVelocity({0.f, -3.f, 40.f});
  MovesOf(car)->Skip(path, follower);
  Frames(5);
  // The fall of 3 has become a slow rise of 0.5. With gravity off, only the skip can have done
  // that.
  EXPECT_NEAR(body->velocity().y, 0.5f, 0.05f);
  EXPECT_NEAR(body->velocity().z, 40.f, 0.5f);
}

}  // namespace
}  // namespace crag::testing
