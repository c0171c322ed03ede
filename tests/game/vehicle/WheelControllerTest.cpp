// The wheel's slope boost, drive torque and geometry rules, and the standard tyre.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "game/vehicle/StandardFrictionModel.h"
#include "game/vehicle/WheelController.h"
#include "tests/game/vehicle/VehicleTestKit.h"

namespace crag::testing {
namespace {

struct ClimbCase {
  const char* name;
  float groundForwardY;
  float velocityZ;
  bool boosted;
};

class ClimbingTest : public ::testing::TestWithParam<ClimbCase> {};

// The ground's forward direction must rise or fall beyond the limit, and the velocity must have
// the same sign. The comparison is strict, so 0.3 against a steepness of 0.3 gives no boost, and
// neither does a wheel at rest.
TEST_P(ClimbingTest, TheTyreForceIsBoostedOnSteepGroundInTheWayOfTravel) {
  const ClimbCase c = GetParam();
  EXPECT_EQ(WheelController::IsClimbing(c.groundForwardY, c.velocityZ, 0.3f), c.boosted);
}

// Rolling backwards on ground that falls away forwards is also a climb: -0.5 with a velocity of -5
// is boosted, while the same ground at 5 is a descent.
INSTANTIATE_TEST_SUITE_P(
    Slopes, ClimbingTest,
    ::testing::Values(ClimbCase{"SteepUpForward", 0.5f, 5.f, true}, ClimbCase{"SteepUpBackward", 0.5f, -5.f, false},
                      ClimbCase{"AtTheSteepnessForward", 0.3f, 5.f, false},
                      ClimbCase{"GentleUpForward", 0.2f, 5.f, false}, ClimbCase{"SteepDownBackward", -0.5f, -5.f, true},
                      // Going down the limit is a fixed -0.3, whatever the steepness setting.
                      ClimbCase{"DownBeyondTheFixedLimitBackward", -0.31f, -5.f, true},
                      ClimbCase{"DownWithinTheFixedLimitBackward", -0.29f, -5.f, false},
                      ClimbCase{"SteepDownForward", -0.5f, 5.f, false}, ClimbCase{"SteepUpAtRest", 0.5f, 0.f, false}),
    [](const ::testing::TestParamInfo<ClimbCase>& p) { return std::string(p.param.name); });

struct DriveCase {
  float motorTorque;
  float speed;
  float expected;
};

class DriveTorqueTest : public ::testing::TestWithParam<DriveCase> {};

// The torque shrinks linearly with speed: 600 at 25 of 100 leaves 600 * 0.75 = 450. Beyond the top
// speed it stays 0 instead of turning negative, and a negative motor torque gives 0 too.
TEST_P(DriveTorqueTest, TheDriveTorqueOnTheBodyFadesToNothingAtTopSpeed) {
  const DriveCase c = GetParam();
  EXPECT_FLOAT_EQ(WheelController::DriveTorqueForce(c.motorTorque, c.speed, 100.f), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Speeds, DriveTorqueTest,
                         ::testing::Values(DriveCase{600.f, 0.f, 600.f}, DriveCase{600.f, 25.f, 450.f},
                                           DriveCase{600.f, 100.f, 0.f}, DriveCase{600.f, 150.f, 0.f},
                                           DriveCase{0.f, 10.f, 0.f}, DriveCase{-600.f, 10.f, 0.f}));

TEST_F(VehicleTest, OnlyARealChangeOfTheTyreRebuildsTheWheel) {
  BuildTrack();
  carController* car = Spawn(DefaultVehicleTemplate);
  WheelController& wheel = *car->wheelControllers.front();
  Steps(2);
  // Read after two steps, so the builds made while the wheel starts up are not counted.
  const int built = wheel.GeometryVersion();
  wheel.SetRadius(wheel.radius() + 0.01f);
  Steps(2);
  EXPECT_EQ(wheel.GeometryVersion(), built) << "0.01 is no change";
  wheel.SetRadius(wheel.radius() + 0.02f);
  Steps(2);
  // Exactly one more, although two steps ran: the wheel must not rebuild again once the new radius
  // has been taken over.
  EXPECT_EQ(wheel.GeometryVersion(), built + 1);
  // The inertia of a solid disc, half the mass times the radius squared, has to follow the new
  // radius.
  EXPECT_NEAR(wheel.wheel.inertia, 0.5f * wheel.wheel.mass * wheel.radius() * wheel.radius(), 1e-4f);
}

// ---- the standard tyre ------------------------------------------------------------------------------------------

FrictionInput Contact(float normalForce, float brakeTorque = 0.f, float motorTorque = 0.f) {
  FrictionInput in;
  in.dt = 0.01f;
  in.radius = 0.5f;
  in.inertia = 3.f;
  in.effectiveMass = 250.f;
  in.normalForce = normalForce;
  in.brakeTorque = brakeTorque;
  in.motorTorque = motorTorque;
  in.hasContact = true;
  return in;
}

TEST(StandardFrictionModelTest, AFreeWheelRollsWithTheGroundAndGivesNoForce) {
  const StandardFrictionModel tyre;
  Friction forward, side;
  forward.speed = 10.f;
  // A spin of 20 at a radius of 0.5 matches the ground speed of 10, so there is no slip for the
  // tyre to work against.
  float spin = 20.f;  // rim speed 10
  tyre.Step(Contact(5000.f), spin, forward, side);
  EXPECT_NEAR(forward.force, 0.f, 1e-3f);
  EXPECT_NEAR(spin, 20.f, 1e-4f);
}

TEST(StandardFrictionModelTest, AHeldBrakeStopsTheContactWhenItCanAndSkidsWhenItCannot) {
  const StandardFrictionModel tyre;
  Friction forward, side;
  forward.speed = -0.05f;  // creeping back
  float spin = 0.f;
  tyre.Step(Contact(5000.f, 900.f), spin, forward, side);
  // Stopping 250 at a speed of 0.05 takes an impulse of 12.5, or a force of 1250 over 0.01 s. The
  // brake can hold 900 / 0.5 = 1800, so it stops the creep without pushing the contact the other
  // way.
  EXPECT_NEAR(forward.force * 0.01f, 250.f * 0.05f, 1e-3f) << "exactly the impulse that stops the creep";
  EXPECT_EQ(spin, 0.f);

  forward.speed = 20.f;
  // The rim speed of 40 * 0.5 equals the ground speed, so the slip is 0. The huge brake torque
  // then makes grip the limit.
  spin = 40.f;
  tyre.Step(Contact(5000.f, 100000.f), spin, forward, side);
  EXPECT_NEAR(forward.force, -5000.f * 0.4f * tyre.gripCurve.Evaluate(0.f), 1.f) << "a rolling tyre brakes with its grip";
  forward.speed = 20.f;
  // Spin is passed by reference and changed by the step, so it is set again. At 0 the whole ground
  // speed of 20 is slip, and the grip is read further along the curve, at 10 instead of 0.
  spin = 0.f;
  tyre.Step(Contact(5000.f, 100000.f), spin, forward, side);
  EXPECT_NEAR(forward.force, -5000.f * 0.4f * tyre.gripCurve.Evaluate(20.f / 2.f), 1.f) << "a locked tyre skids";
  EXPECT_EQ(spin, 0.f);
}

TEST(StandardFrictionModelTest, MotorTorqueSpinsAFreeWheelAndPushesThroughTheTyre) {
  const StandardFrictionModel tyre;
  Friction forward, side;
  float spin = 0.f;
  tyre.Step(Contact(0.f, 0.f, 300.f), spin, forward, side);
  EXPECT_EQ(forward.force, 0.f) << "no load, no grip";
  // With no load the whole torque goes into the wheel: 300 * 0.01 / 3 = 1.
  EXPECT_NEAR(spin, 300.f * 0.01f / 3.f, 1e-5f);
  spin = 0.f;
  tyre.Step(Contact(5000.f, 0.f, 300.f), spin, forward, side);
  EXPECT_GT(forward.force, 0.f);
  // The rim speed must equal the ground speed gained from the tyre's force, so the wheel rolls
  // without spinning through.
  EXPECT_NEAR(spin * 0.5f, forward.force * 0.01f / 250.f, 1e-4f) << "rolls with what it pushed";
}

TEST(StandardFrictionModelTest, InTheAirTheBrakeOnlySlowsTheSpin) {
  const StandardFrictionModel tyre;
  Friction forward, side;
  FrictionInput in = Contact(5000.f, 30.f);
  // The normal force of 5000 stays set on purpose: without contact it must not produce any tyre
  // force.
  in.hasContact = false;
  float spin = 5.f;
  tyre.Step(in, spin, forward, side);
  EXPECT_NEAR(spin, 5.f - 30.f * 0.01f / 3.f, 1e-5f);
  // One step of this brake takes 0.1 off the spin. From 0.05 that would pass zero, so the result
  // has to be clamped to 0 and not become -0.05.
  spin = 0.05f;
  tyre.Step(in, spin, forward, side);
  EXPECT_EQ(spin, 0.f) << "never reversed";
  EXPECT_EQ(forward.force, 0.f);
}

}  // namespace
}  // namespace crag::testing
