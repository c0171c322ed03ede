/*
 * Takes and adds fuel by hand and checks what follows: the level, the empty and low states, what
 * the gauge was told, and the fraction in the run's fuel bookkeeping. The setup disables the
 * vehicle and fills the tank last, so expected levels are plain sums starting from 100. One test
 * turns the vehicle's own drain back on. Depletion events are counted by a listener that the setup
 * subscribes.
 */
#include "game/vehicle/FuelTank.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "tests/game/collectibles/CollectiblesFixture.h"

namespace crag {
namespace {

using testing::CollectiblesFixture;

class FuelTankTest : public CollectiblesFixture {
 protected:
  void SetUp() override {
    MakeScene();
    car = MakeVehicle(100.f);
    tank = TankOf(car);
    depletions = 0;
    depleted = tank->OnFuelTankDepleted.Subscribe([this] { ++depletions; });
    // The vehicle's own steps are not wanted here: the test takes fuel itself.
    car->SetEnabled(false);
    // Comes last, so whatever the vehicle burnt before it was disabled is made up again.
    tank->FillTank();
  }
  [[nodiscard]] int LowShownCount() const {
    int n = 0;
    // Counts the recorded writes of true to the low parameter, not the current state. Writes of
    // false are passed over, so the result is how often the warning was switched on.
    for (const auto& [parameter, value] : gauge->bools) n += parameter == tank->LowParameter() && value ? 1 : 0;
    return n;
  }

  carController* car = nullptr;
  FuelTank* tank = nullptr;
  int depletions = 0;
  engine::Subscription depleted;
};

// The vehicle burns its idle (or moving) amount on every physics step, not per second.
TEST_F(FuelTankTest, TheVehicleDrainsTheTankOnEveryPhysicsStep) {
  car->SetEnabled(true);
  const float idle = config->data->FuelConsumeIdle();
  Frames(50);
  // One physics step per frame is assumed: 50 frames take 50 idle amounts. The tolerance absorbs
  // the rounding of 50 separate float subtractions.
  EXPECT_NEAR(tank->CurrentFuel(), 100.f - 50.f * idle, 1e-3f);
  EXPECT_NEAR(fuel->FuelPercentage(), tank->CurrentFuel() / 100.f, 1e-6f);
}

TEST_F(FuelTankTest, ReachingEmptyDepletesOnceAndClampsToZero) {
  struct Case {
    const char* name;
    std::vector<float> steps;
  };
  // The first case ends on 100 - 40 - 60 = 0. The second would reach 30 - 70 = -40 and has to be
  // clamped.
  const std::vector<Case> cases = {
      {"exactly to zero", {40.f, 60.f}},
      {"past zero", {70.f, 70.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // More than the capacity, so each case starts at 100 whatever the last one left; for the
    // second case it also ends the depleted state.
    tank->FillTankByAmount(1000.f);
    depletions = 0;
    for (float amount : c.steps) tank->ConsumeFuel(amount);
    EXPECT_EQ(tank->CurrentFuel(), 0.f);
    EXPECT_TRUE(tank->IsDepleted());
    EXPECT_TRUE(tank->IsEmpty());
    EXPECT_EQ(depletions, 1);
    EXPECT_EQ(gauge->shown.back(), 0.f);
    EXPECT_EQ(fuel->FuelPercentage(), 0.f) << "the run's bookkeeping says empty";
    tank->ConsumeFuel(5.f);
    EXPECT_EQ(depletions, 1) << "further steps do nothing";
  }
}

TEST_F(FuelTankTest, TheLowWarningStartsJustBelowThirtyPercentOncePerEpisode) {
  tank->ConsumeFuel(70.f);
  EXPECT_FALSE(tank->IsLowShown()) << "exactly 30 % is not low";
  EXPECT_EQ(LowShownCount(), 0);
  // Leaves 29.99. The limit itself is excluded, so this small step is enough to start the warning.
  tank->ConsumeFuel(0.01f);
  EXPECT_TRUE(tank->IsLowShown());
  tank->ConsumeFuel(5.f);
  // The level is now 24.99 and still low, but the warning is not written a second time.
  EXPECT_EQ(LowShownCount(), 1);

  // A refill that leaves the tank low switches the warning off; the next step switches it on again.
  tank->FillTankByAmount(5.f);
  // 24.99 + 5 = 29.99 is still under the limit, so this tells what the gauge shows, not how full
  // the tank is.
  EXPECT_FALSE(tank->IsLowShown());
  EXPECT_EQ(gauge->resets.back(), tank->LowParameter());
  EXPECT_EQ(gauge->triggers.back(), tank->FillParameter());
  tank->ConsumeFuel(1.f);
  EXPECT_EQ(LowShownCount(), 2);
}

TEST_F(FuelTankTest, RefillsAreCappedAtCapacityAndResumeConsumptionAfterDepletion) {
  struct Case {
    float drain;
    float refill;
    float expected;
  };
  // Capacity is 100: 80 + 5 = 85, 80 + 500 is cut to 100, 80 + 20 just fits, and an emptied tank
  // comes back with 30. The last row must stay last, because the checks after the loop start from
  // its 30 - 1 = 29.
  const Case cases[] = {{20.f, 5.f, 85.f}, {20.f, 500.f, 100.f}, {20.f, 20.f, 100.f}, {100.f, 30.f, 30.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refill);
    tank->FillTank();
    tank->ConsumeFuel(c.drain);
    tank->FillTankByAmount(c.refill);
    EXPECT_FLOAT_EQ(tank->CurrentFuel(), c.expected);
    EXPECT_FALSE(tank->IsDepleted());
    EXPECT_FLOAT_EQ(fuel->FuelPercentage(), c.expected / 100.f);
    tank->ConsumeFuel(1.f);
    EXPECT_FLOAT_EQ(tank->CurrentFuel(), c.expected - 1.f) << "consumption goes on";
  }
  // Had the negative amounts been applied, the refill of -10 would lower the level to 19 and the
  // consumption of -3 would raise it by 3.
  tank->FillTankByAmount(0.f);
  tank->FillTankByAmount(-10.f);
  tank->ConsumeFuel(0.f);
  tank->ConsumeFuel(-3.f);
  EXPECT_FLOAT_EQ(tank->CurrentFuel(), 29.f) << "amounts of 0 or less are ignored";
}

TEST_F(FuelTankTest, TheDebugSwitchStopsConsumptionButNotRefills) {
  ASSERT_NE(tank->Option(), nullptr);
  tank->Option()->SetEnableFuel(false);
  tank->ConsumeFuel(40.f);
  EXPECT_FLOAT_EQ(tank->CurrentFuel(), 100.f);
  tank->Option()->SetEnableFuel(true);
  tank->ConsumeFuel(40.f);
  tank->Option()->SetEnableFuel(false);
  // The level was 100 - 40 = 60 when consumption was switched off, so the refill still brings it
  // to 70.
  tank->FillTankByAmount(10.f);
  EXPECT_FLOAT_EQ(tank->CurrentFuel(), 70.f);
}

TEST_F(FuelTankTest, AFailedRunStopsConsumptionUntilTheTankIsEnabledAgain) {
  // Goes down to 25 so that a warning is showing for the failure to switch off.
  tank->ConsumeFuel(75.f);
  ASSERT_TRUE(tank->IsLowShown());
  hub->FailGame(FailCause::OutOfFuel);
  EXPECT_TRUE(tank->IsStopped());
  EXPECT_FALSE(tank->IsLowShown());
  tank->ConsumeFuel(10.f);
  EXPECT_FLOAT_EQ(tank->CurrentFuel(), 25.f) << "the level stays where it was";
  // Turning the tank off and on clears the stopped state but does not refill: the next step counts
  // down from 25.
  tank->SetEnabled(false);
  tank->SetEnabled(true);
  tank->ConsumeFuel(10.f);
  EXPECT_FLOAT_EQ(tank->CurrentFuel(), 15.f);
}

TEST_F(FuelTankTest, WithoutAFuelMeterAtItsStartTheTankStaysInert) {
  // Hidden before the second vehicle is made, since the tank looks for its meter only when it
  // starts.
  gauge->gameObject()->SetActive(false);
  carController* other = MakeVehicle(100.f, {0.f, 0.f, 20.f});
  FuelTank* inert = TankOf(other);
  other->SetEnabled(false);
  inert->FillTank();
  EXPECT_FALSE(inert->HasFuelMeter());
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "found no fuel meter"), 1);
  inert->ConsumeFuel(50.f);
  inert->FillTankByAmount(10.f);
  // Had both calls worked, the level would be 100 - 50 + 10 = 60.
  EXPECT_FLOAT_EQ(inert->CurrentFuel(), 100.f);
  gauge->gameObject()->SetActive(true);
  inert->ConsumeFuel(50.f);
  EXPECT_FLOAT_EQ(inert->CurrentFuel(), 100.f) << "the meter must exist when the tank starts";
}

}  // namespace
}  // namespace crag
