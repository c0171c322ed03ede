// The vehicle's fixed step with its inputs controlled exactly: the wheel contacts are set by the test (the body
// wrapper that would scan the ground is switched off) and the body's velocity is set before each step.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/vehicle/FuelGauge.h"
#include "game/vehicle/FuelTank.h"
#include "game/vehicle/GravityCustom.h"
#include "game/vehicle/NRigidbody.h"
#include "tests/game/vehicle/VehicleTestKit.h"

namespace crag::testing {
namespace {

using engine::Vector3;

// The HUD's fuel meter, which the tank needs to work at all.
class TestGauge final : public FuelGauge {
 public:
  // The tank looks for the gauge when it starts, so a test must create the gauge before the first
  // step it runs.
  void OnEnable() override { BecomeCurrent(); }
  void OnDisable() override { LeaveCurrent(); }
  void SetFuelMeter(float, float) override {}
  void PlayAnimation(int) override {}
  void PlayAnimation(int, bool) override {}
  void ResetAnimation(int) override {}
};

// Counts the fixed steps the world runs.
class StepCounter final : public engine::Behaviour {
 public:
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

// Puppets the vehicle: Puppet switches off what would overwrite the test's values, Touch fakes the
// contacts, and Step sets the velocity and input and runs one fixed step. No track is built, so
// the contacts come from Touch alone.
class VehicleStepTest : public VehicleTest {
 protected:
  // A vehicle high above nothing, whose wheels report exactly what the test sets.
  carController* Puppet(std::string_view name = JeepTemplate) {
    carController* car = Spawn(name, 0.f, 200.f);
    car->GetComponent<NRigidbody>()->SetEnabled(false);
    // With gravity left on, the step would add a fall to the velocity that Step has just set, and
    // the landing speeds would no longer be exact.
    car->GetComponent<GravityCustom>()->SetEnabled(false);
    return car;
  }
  // Wheels past the end of the list count as not touching. The flags stay set until the next call,
  // because nothing scans the ground. With the default upward normal, a wheel's speed along the
  // normal is simply its vertical velocity.
  static void Touch(carController& car, const std::vector<bool>& touching, Vector3 normal = Vector3::up()) {
    for (std::size_t i = 0; i < car.wheelControllers.size(); ++i) {
      car.wheelControllers[i]->hasHit = i < touching.size() && touching[i];
      car.wheelControllers[i]->wheelHit.normal = normal;
    }
  }
  // One step with the body moving at `velocity` and the vertical input `input`.
  void Step(carController& car, Vector3 velocity, float input) {
    Body(car).SetVelocity(velocity);
    // The wheels are bodies of their own. Giving them the chassis velocity starts the step without
    // relative motion between them.
    for (const auto& wheel : car.wheelControllers) wheel->rb->SetVelocity(velocity);
    car.moveVInput = input;
    Steps(1);
  }
};

// ---- drive, brake or idle ---------------------------------------------------------------------------------------

struct InputCase {
  const char* name;
  float input;
  float velocityZ;
  // Brake means the input opposes a fast enough motion; Drive covers both gas and reversing.
  enum { Idle, Drive, Brake } expect;
  float torqueSign;  // of the driven wheels' motor torque
};

class InputTableTest : public VehicleStepTest, public ::testing::WithParamInterface<InputCase> {};

// Runs a single step with all four wheels down, then checks every wheel's torques, the braking
// flag and the fuel burnt, so the three outcomes must agree with one another.
TEST_P(InputTableTest, TheInputAndTheMotionChooseDriveBrakeOrIdleAndTheFuel) {
  const InputCase c = GetParam();
  carController* car = Puppet();
  Touch(*car, {true, true, true, true});
  world().CreateGameObject("Gauge")->AddComponent<TestGauge>();
  auto* tank = car->GetComponent<FuelTank>();
  Steps(1);  // the tank starts (and finds the gauge)
  // Filled after the starting step, so that the fuel used by that step is not counted in the
  // difference below.
  tank->FillTank();
  const CarStatsVO& s = *car->GetConfig()->data;
  const float before = tank->CurrentFuel();
  Step(*car, {0.f, 0.f, c.velocityZ}, c.input);

  for (const auto& wheel : car->wheelControllers) {
    switch (c.expect) {
      case InputCase::Idle:
        EXPECT_EQ(wheel->motorTorque(), 0.f);
        EXPECT_EQ(wheel->brakeTorque(), s.BrakeTorqueIdle());
        break;
      case InputCase::Brake:
        EXPECT_EQ(wheel->motorTorque(), 0.f);
        EXPECT_EQ(wheel->brakeTorque(), s.BrakeTorque());
        break;
      case InputCase::Drive:
        EXPECT_EQ(wheel->brakeTorque(), 0.f);
        // Multiplying by the expected sign lets one check serve both directions: a reversing
        // torque of -T times -1 is positive. A Drive case therefore needs a sign of 1 or -1; with
        // 0 it would fail.
        EXPECT_GT(wheel->motorTorque() * c.torqueSign, 0.f) << wheel->gameObject()->name();
        break;
    }
  }
  EXPECT_EQ(car->IsBreaking(), c.expect == InputCase::Brake);
  // Braking costs the same as driving. Only the idle outcome pays the idle rate, even with the gas
  // held down, as in the top speed case.
  EXPECT_NEAR(before - tank->CurrentFuel(), c.expect == InputCase::Idle ? s.FuelConsumeIdle() : s.MovingFuelConsume(),
              1e-4f);
}

// Three limits are probed from both sides. The input must exceed 0.1 in size, so 0.1 idles and
// 0.1001 drives. An input against the motion brakes above a speed of 10 but drives below it, so -1
// at 9.9 reverses and at 10.5 brakes. Gas at the top speed of 100 idles, while the brake still
// works at 120.
INSTANTIATE_TEST_SUITE_P(
    Edges, InputTableTest,
    ::testing::Values(InputCase{"NoInput", 0.f, 0.f, InputCase::Idle, 0.f},
                      InputCase{"GasOfExactlyATenth", 0.1f, 0.f, InputCase::Idle, 0.f},
                      InputCase{"BrakeOfExactlyATenth", -0.1f, 0.f, InputCase::Idle, 0.f},
                      InputCase{"JustAboveATenth", 0.1001f, 0.f, InputCase::Drive, 1.f},
                      InputCase{"GasFromRest", 1.f, 0.f, InputCase::Drive, 1.f},
                      InputCase{"BrakeFromRestReverses", -1.f, 0.f, InputCase::Drive, -1.f},
                      InputCase{"BrakeRollingForwardAtTen", -1.f, 9.9f, InputCase::Drive, -1.f},
                      InputCase{"BrakeRollingForwardAboveTen", -1.f, 10.5f, InputCase::Brake, 0.f},
                      InputCase{"GasRollingBackAboveTen", 1.f, -10.5f, InputCase::Brake, 0.f},
                      InputCase{"GasRollingBackBelowTen", 1.f, -9.9f, InputCase::Drive, 1.f},
                      InputCase{"GasAtTheTopSpeed", 1.f, 100.f, InputCase::Idle, 0.f},
                      InputCase{"BrakeAboveTheTopSpeed", -1.f, 120.f, InputCase::Brake, 0.f}),
    [](const ::testing::TestParamInfo<InputCase>& p) { return std::string(p.param.name); });

TEST_F(VehicleStepTest, TheDriveForceFollowsTheInputsSignAndIsGivenOnlyOnTheWheels) {
  carController* car = Puppet();
  Touch(*car, {true, true, true, true});
  Step(*car, {}, -1.f);
  EXPECT_LT(Body(*car).velocity().z, 0.f) << "the brake pedal from rest drives backwards";
  // Step resets the velocity to zero first, so the sign seen here comes from this step's push and
  // not from the reverse push before it.
  Step(*car, {}, 1.f);
  EXPECT_GT(Body(*car).velocity().z, 0.f);
  Touch(*car, {false, false, false, false});
  Step(*car, {}, 1.f);
  EXPECT_NEAR(Body(*car).velocity().z, 0.f, 1e-4f) << "no push in the air";
}

// Fuel is charged per fixed step and is not scaled by the step's length: halving the step over the
// same 0.2 s doubles the number of steps and so the fuel used.
TEST_F(VehicleStepTest, FuelPerStepIsTheStatisticWhateverTheStepLength) {
  world().CreateGameObject("Gauge")->AddComponent<TestGauge>();
  carController* car = Puppet();
  Touch(*car, {true, true, true, true});
  auto* tank = car->GetComponent<FuelTank>();
  Steps(1);
  const CarStatsVO& s = *car->GetConfig()->data;
  auto* counter = world().CreateGameObject("Counter")->AddComponent<StepCounter>();
  for (float step : {0.02f, 0.01f, 0.04f}) {
    engine::Time::SetFixedDeltaTime(step);
    for (float input : {1.f, 0.f}) {
      tank->FillTank();
      // The steps are counted instead of computed as 0.2 divided by the length, so rounding in the
      // clock cannot shift the expected fuel by a step.
      counter->steps = 0;
      car->moveVInput = input;
      Seconds(0.2);
      const float perStep = input != 0.f ? s.MovingFuelConsume() : s.FuelConsumeIdle();
      ASSERT_GT(counter->steps, 0);
      // The tank was just filled, so capacity minus the current fuel is what this run burnt. The
      // speed gained under gas does not matter, as driving and braking cost the same.
      EXPECT_NEAR(tank->tankCapacity - tank->CurrentFuel(), static_cast<float>(counter->steps) * perStep, 1e-3f)
          << step << " s steps, input " << input;
    }
  }
}

// ---- grounded or airborne ---------------------------------------------------------------------------------------

struct GroundCase {
  const char* name;
  std::string_view vehicle;
  int numberOfGroundedWheels;
  std::vector<bool> touching;
  bool grounded;
};

class GroundedTest : public VehicleStepTest, public ::testing::WithParamInterface<GroundCase> {};

// The wheel count must be greater than the setting, not equal to it. The air multiplier and the
// angular drag are checked too, since both have to switch together with the grounded flag.
TEST_P(GroundedTest, AVehicleIsAirborneWhileAtMostTheSetNumberOfWheelsTouch) {
  const GroundCase c = GetParam();
  carController* car = Puppet(c.vehicle);
  // Overrides the template's own limit, and must come before the step that evaluates it.
  car->GetConfig()->data->SetNumberOfGroundedWheels(c.numberOfGroundedWheels);
  Touch(*car, c.touching);
  Step(*car, {}, 0.f);
  EXPECT_EQ(car->grounded, c.grounded);
  const CarStatsVO& s = *car->GetConfig()->data;
  EXPECT_EQ(car->airMultiplier, c.grounded ? 1.f : s.AirMultiplier());
  EXPECT_EQ(Body(*car).angularDrag(), c.grounded ? s.GroundAngularDrag() : s.AirAngularDrag());
}

// With a limit of 2, three touching wheels ground the jeep and two do not. The same limit on a
// two-wheeled vehicle can never be exceeded, so it stays airborne with both wheels down.
INSTANTIATE_TEST_SUITE_P(
    Counts, GroundedTest,
    ::testing::Values(GroundCase{"TwoWheelsNeverGroundedAtTwo", BikeTemplate, 2, {true, true}, false},
                      GroundCase{"TwoWheelsOnBothAtOne", BikeTemplate, 1, {true, true}, true},
                      GroundCase{"TwoWheelsOnOneAtZero", BikeTemplate, 0, {false, true}, true},
                      GroundCase{"FourWheelsOnTwo", JeepTemplate, 2, {true, false, true, false}, false},
                      GroundCase{"FourWheelsOnThree", JeepTemplate, 2, {true, true, true, false}, true},
                      GroundCase{"SixWheelsOnFour", TruckTemplate, 3, {true, false, true, true, false, true}, true},
                      GroundCase{"SixWheelsOnThree", TruckTemplate, 3, {true, false, true, false, true, false}, false}),
    [](const ::testing::TestParamInfo<GroundCase>& p) { return std::string(p.param.name); });

// Unlike the table above, this keeps the template's own limit. One touching wheel can only be
// enough if that limit is below 1.
TEST_F(VehicleStepTest, TheShippedBikeCountsAsGroundedOnEitherWheel) {
  carController* bike = Puppet(BikeTemplate);
  Touch(*bike, {false, true});
  Step(*bike, {}, 0.f);
  EXPECT_TRUE(bike->grounded) << "a wheelie is on the ground";
}

TEST_F(VehicleStepTest, TheGroundAngularDragComesBackOnTouchDown) {
  carController* car = Puppet();
  const CarStatsVO& s = *car->GetConfig()->data;
  Touch(*car, {false, false, false, false});
  Step(*car, {}, 0.f);
  // Confirms that the drag really changed in the air; otherwise the last check could pass on a
  // value that was never touched.
  ASSERT_EQ(Body(*car).angularDrag(), s.AirAngularDrag());
  Touch(*car, {true, true, true, true});
  Step(*car, {}, 0.f);
  EXPECT_EQ(Body(*car).angularDrag(), s.GroundAngularDrag());
}

// ---- touch-down ---------------------------------------------------------------------------------------------------

struct LandingCase {
  const char* name;
  std::vector<bool> touching;  // at the touch-down
  float velocityY;
  float impact;  // expected: the end wheels' normal speed
  float shake;   // 0: no hard landing
};

class LandingTest : public VehicleStepTest, public ::testing::WithParamInterface<LandingCase> {};

// The impact adds up the normal speeds of the first and last wheels, counting an end only if it
// touches. Falling at 10 on both ends gives -20; falling at 30 on one end gives -30.
TEST_P(LandingTest, TheEndWheelsNormalSpeedDecidesTheImpactAndTheShakeIsCapped) {
  const LandingCase c = GetParam();
  carController* car = Puppet();  // maxSpeed 100: hard below -25
  Touch(*car, {false, false, false, false});
  // An airborne step has to come first, so that the next one is a change from air to ground and
  // counts as a landing.
  Step(*car, {}, 0.f);
  Touch(*car, c.touching);
  Step(*car, {0.f, c.velocityY, 0.f}, 0.f);
  // Every case has at least three wheels down, which is enough for the jeep. Without a touch-down
  // the values below would mean nothing.
  ASSERT_TRUE(car->grounded);
  EXPECT_FLOAT_EQ(car->landingImpact, c.impact);
  EXPECT_FLOAT_EQ(car->lastShakeIntensity, c.shake);
  EXPECT_EQ(car->impactTime > 0.f, c.shake > 0.f);
}

// The hard limit is a quarter of the top speed and is strict: -25 gives no shake, while -30 gives
// 0.2 + 3 * 0.8 = 2.6. The middle wheels touch in every case but add nothing.
INSTANTIATE_TEST_SUITE_P(
    Impacts, LandingTest,
    ::testing::Values(LandingCase{"BothEndsSoft", {true, true, true, true}, -10.f, -20.f, 0.f},
                      LandingCase{"ExactlyAQuarterOfTopSpeed", {true, true, true, true}, -12.5f, -25.f, 0.f},
                      LandingCase{"BothEndsHard", {true, true, true, true}, -15.f, -30.f, 0.2f + 3.f * 0.8f},
                      LandingCase{"OnlyTheLastEndCounts", {false, true, true, true}, -30.f, -30.f, 0.2f + 3.f * 0.8f},
                      LandingCase{"OnlyTheFirstEndCounts", {true, true, true, false}, -30.f, -30.f, 0.2f + 3.f * 0.8f},
                      LandingCase{"ShakeNeverAboveSix", {true, true, true, true}, -200.f, -400.f, 6.f}),
    [](const ::testing::TestParamInfo<LandingCase>& p) { return std::string(p.param.name); });

// With a top speed of 0 the hard limit is 0 as well, and an impact of 0 is not below it. The
// intensity falls back to its base of 0.2 and stays finite.
TEST(LandingShakeTest, ADegenerateTopSpeedNeitherDividesByZeroNorShakes) {
  EXPECT_FALSE(carController::IsHardLanding(0.f, 0.f));
  EXPECT_EQ(carController::ImpactShakeIntensity(-30.f, 0.f), 0.2f);
}

}  // namespace
}  // namespace crag::testing
