/*
 * Checks the counters of a single run: coins, flips and boosters in BonusController, fuel level
 * and missed canisters in FuelController. Both react to the hub's run calls: starting a run clears
 * them, while a failed run leaves the bonus counters readable. The tests call the hub without
 * running a frame first, so both controllers have to be listening from the moment they are made.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flow/BonusController.h"
#include "game/flow/FuelController.h"
#include "tests/game/flow/FlowFixture.h"

namespace crag {
namespace {

using testing::FlowFixture;

class RunCountersTest : public FlowFixture {
 protected:
  void SetUp() override {
    MakeHub();
    bonus = MakeComponent<BonusController>("BonusController");
    fuel = MakeComponent<FuelController>("FuelController");
  }
  engine::GameObject* Canister(float z) {
    engine::GameObject* canister = world().CreateGameObject("Fuel");
    canister->transform()->SetPosition({0.f, 1.f, z});
    return canister;
  }

  BonusController* bonus = nullptr;
  FuelController* fuel = nullptr;
};

TEST_F(RunCountersTest, EveryRunStartZeroesTheCountersButKeepsTheLastBoosterType) {
  hub->StartGame();
  bonus->IncrementCoin(10);
  bonus->IncrementDiamond(2);
  bonus->IncrementFrontFlips(30);
  bonus->IncrementNeckFlips(50);
  bonus->IncrementAirTime(5);
  bonus->IncrementLevelBonusCoins(25);
  bonus->IncrementFuels();
  bonus->IncrementBoosterUsed(BoosterType::Nitro);
  fuel->SetFuelPercentage(0.4f);
  fuel->AddToMissedFuelTransforms(*Canister(50.f));
  hub->FailGame(FailCause::DriverDown);
  EXPECT_EQ(bonus->Coin(), 10);  // a fail keeps them for the fail screen

  // Restarting counts as a run start, so the values that survived the fail are cleared here. The
  // booster type is the exception, as it records the last kind used and not an amount.
  hub->RestartGame();
  for (int counter : {bonus->Coin(), bonus->Diamond(), bonus->NumFrontFlips(), bonus->NumFrontFlipCoins(),
                      bonus->NumNeckFlips(), bonus->NumNeckFlipCoins(), bonus->NumAirTime(), bonus->NumAirTimeCoins(),
                      bonus->LevelBonusCoins(), bonus->NumFuels(), bonus->NumBoostersUsed()}) {
    EXPECT_EQ(counter, 0);
  }
  EXPECT_EQ(bonus->GetBoosterType(), BoosterType::Nitro);
  EXPECT_EQ(fuel->FuelPercentage(), 0.f);
  EXPECT_EQ(fuel->MissedFuelCount(), 0u);
}

TEST_F(RunCountersTest, ALaterBonusControllerRemovesItselfAndTheFirstStaysTheOne) {
  engine::GameObject* second = MakeComponent<BonusController>("Second")->gameObject();
  EXPECT_EQ(BonusController::Instance(), bonus);
  Frames(1);
  EXPECT_EQ(second->GetComponent<BonusController>(), nullptr);
  // The coin gives the first controller something to lose, so the 0 after StartGame proves it
  // still listens once the duplicate is gone.
  bonus->IncrementCoin(1);
  hub->StartGame();  // only the first listens
  EXPECT_EQ(bonus->Coin(), 0);
}

TEST_F(RunCountersTest, ARunsCoinCounterHoldsAtItsLimitInsteadOfWrapping) {
  bonus->IncrementCoin(2147483647);
  // A plain int addition would overflow here, which is undefined behaviour in C++; the counter has
  // to be capped before it adds.
  bonus->IncrementCoin(2147483647);
  EXPECT_EQ(bonus->Coin(), 2147483647);
}

TEST_F(RunCountersTest, AMissedCanisterIsKeptOnceAtItsFirstPositionAndDroppedWhenCollected) {
  engine::GameObject* a = Canister(100.f);
  engine::GameObject* b = Canister(283.4f);
  fuel->AddToMissedFuelTransforms(*a);
  fuel->AddToMissedFuelTransforms(*b);
  // The move shows that the position is taken at the first report: the entry stays at 35 metres
  // instead of following the object to z 500. Removal then goes by object, so the new position
  // does not matter there either.
  a->transform()->SetPosition({0.f, 1.f, 500.f});
  fuel->AddToMissedFuelTransforms(*a);  // reported again further on
  EXPECT_EQ(fuel->GetMissedFuelMeters(), (std::vector<std::string>{"35", "100"}));
  fuel->RemoveFuelTransform(*a);
  fuel->RemoveFuelTransform(*a);  // collected: gone, and a second removal is harmless
  EXPECT_EQ(fuel->GetMissedFuelMeters(), (std::vector<std::string>{"100"}));
}

TEST_F(RunCountersTest, MissedMetresAreWholeNumbersAndZeroIsNotAnEmptyField) {
  struct Case {
    float z;
    float metersPerUnit;
    const char* metres;
  };
  // Metres are z times metersPerUnit, rounded. The last two rows use a factor of 1 so that 2.5 and
  // -2.5 are exact midpoints; rounding to even would give 2 and -2 instead of 3 and -3.
  const float m = FuelController::DefaultMetersPerUnit;
  // Midpoints round away from zero.
  for (const Case c : {Case{100.f, m, "35"}, Case{283.4f, m, "100"}, Case{0.4f, m, "0"}, Case{0.f, m, "0"},
                       Case{-100.f, m, "-35"}, Case{2.5f, 1.f, "3"}, Case{-2.5f, 1.f, "-3"}}) {
    SCOPED_TRACE(c.z);
    // Empties the list, so each row compares against a single entry.
    fuel->ResetFuelController();
    fuel->metersPerUnit = c.metersPerUnit;
    fuel->AddToMissedFuelTransforms(*Canister(c.z));
    EXPECT_EQ(fuel->GetMissedFuelMeters(), (std::vector<std::string>{c.metres}));
  }
}

}  // namespace
}  // namespace crag
