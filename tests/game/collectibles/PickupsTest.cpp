// Coins, diamonds and fuel canisters: collected once, flown to the vehicle, and credited at the end of the flight.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/collectibles/Coin.h"
#include "game/collectibles/Diamond.h"
#include "game/collectibles/Fuel.h"
#include "game/collectibles/PickupFlight.h"
#include "tests/game/collectibles/CollectiblesFixture.h"

namespace crag {
namespace {

using engine::Vector3;
using testing::CollectiblesFixture;

class PickupsTest : public CollectiblesFixture {
 protected:
  void SetUp() override {
    MakeScene();
    car = MakeVehicle(100.f);
    car->SetEnabled(false);  // parked: no fuel burnt, no drive
  }
  // The object stays inactive while it is put together, so the pickup wakes with its position and
  // trigger collider in place. Tests set the pickup's own fields, such as the collider and the
  // amount, after this returns and so after the wake.
  template <class T>
  T* Pickup(const char* name, Vector3 at) {
    engine::GameObject* go = world().CreateGameObject(name);
    go->transform()->SetPosition(at);
    go->SetActive(false);
    auto* trigger = go->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    T* pickup = go->AddComponent<T>();
    go->SetActive(true);
    return pickup;
  }
  [[nodiscard]] int Stored(ResourceType type) const { return resources->GetResource(type); }

  carController* car = nullptr;
};

// The flight lasts 0.4 s: a third up and ahead, two thirds to the vehicle. Only its end credits.
TEST_F(PickupsTest, CoinsAndDiamondsAreCreditedOnceWhenTheirFlightEnds) {
  struct Case {
    const char* name;
    ResourceType type;
    int amount;
  };
  const std::vector<Case> cases = {{"coin", ResourceType::Coin, 5}, {"diamond", ResourceType::Diamond, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both totals are compared as differences, because the saved resource and the run's bonus
    // count may start from any value.
    const int before = Stored(c.type);
    const int counted = c.type == ResourceType::Coin ? bonus->Coin() : bonus->Diamond();
    engine::GameObject* go = nullptr;
    if (c.type == ResourceType::Coin) {
      auto* coin = Pickup<Coin>("Coin", {0.f, 1.f, 6.f});
      // The touch switches off the collider held in this field, which is checked below.
      coin->coinCollider = coin->GetComponent<engine::Collider>();
      coin->coinAmount = c.amount;
      coin->OnInteract(car);
      coin->OnInteract(car);  // the vehicle's other colliders report the same touch
      go = coin->gameObject();
    } else {
      auto* diamond = Pickup<Diamond>("Diamond", {0.f, 1.f, 6.f});
      diamond->diamondCollider = diamond->GetComponent<engine::Collider>();
      diamond->diamondAmount = c.amount;
      diamond->OnInteract(car);
      diamond->OnInteract(car);
      go = diamond->gameObject();
    }
    EXPECT_FALSE(go->GetComponent<engine::Collider>()->enabled()) << "switched off at the touch";
    // A frame is 0.02 s, so 19 frames stop just short of the 0.4 s flight and two more pass its
    // end. This pins the credit to that short window.
    Frames(19);  // 0.38 s
    EXPECT_EQ(Stored(c.type), before) << "not before the flight ends";
    EXPECT_TRUE(go->activeSelf());
    Frames(2);  // 0.42 s
    EXPECT_EQ(Stored(c.type), before + c.amount);
    EXPECT_EQ(c.type == ResourceType::Coin ? bonus->Coin() : bonus->Diamond(), counted + c.amount);
    EXPECT_FALSE(go->activeSelf());
    // Another 0.6 s is longer than a whole flight, so a second credit caused by the repeated touch
    // would have arrived by now.
    Frames(30);
    EXPECT_EQ(Stored(c.type), before + c.amount) << "once only";
  }
}

TEST_F(PickupsTest, AFuelCanisterCountsAtTheTouchAndRefillsWhenItArrives) {
  FuelTank* tank = TankOf(car);
  tank->FillTank();
  tank->ConsumeFuel(80.f);
  auto* canister = Pickup<Fuel>("Fuel", {0.f, 1.f, 8.f});
  canister->fuelCollider = canister->GetComponent<engine::Collider>();
  canister->fuelAmount = 50.f;
  // Put on the missed list first, so that the touch has an entry to remove.
  fuel->AddToMissedFuelTransforms(*canister->gameObject());
  canister->OnInteract(car);
  canister->OnInteract(car);
  // The canister count rises at the touch, before any fuel arrives, and the second touch does not
  // raise it again.
  EXPECT_EQ(bonus->NumFuels(), 1);
  EXPECT_EQ(fuel->MissedFuelCount(), 0u) << "a canister collected after all leaves the missed list";
  Frames(19);
  EXPECT_FLOAT_EQ(tank->CurrentFuel(), 20.f);
  Frames(2);
  // 20 + 50 = 70. A second refill would have been capped at 100, so a double credit would show.
  EXPECT_FLOAT_EQ(tank->CurrentFuel(), 70.f) << "refilled once, at the end of the flight";
  Frames(30);
  EXPECT_FLOAT_EQ(tank->CurrentFuel(), 70.f);
  EXPECT_FALSE(canister->gameObject()->activeSelf()) << "shrunk and switched off";
}

TEST_F(PickupsTest, APickupWhoseVehicleIsGoneStillEndsItsFlightSafely) {
  FuelTank* tank = TankOf(car);
  auto* canister = Pickup<Fuel>("Fuel", {0.f, 1.f, 8.f});
  canister->OnInteract(car);
  auto* coin = Pickup<Coin>("Coin", {0.f, 1.f, 9.f});
  coin->OnInteract(car);
  (void)tank;
  // Both pickups are in flight at this point, so their target disappears under way. Neither the
  // car nor its tank may be used after this line.
  engine::Destroy(car->gameObject());
  const int before = Stored(ResourceType::Coin);
  Frames(30);
  // No amount was set on this coin, so the 1 is its default.
  EXPECT_EQ(Stored(ResourceType::Coin), before + 1) << "a coin's credit does not need the vehicle";
  EXPECT_FALSE(canister->gameObject()->activeSelf());
}

// Touches in quick succession step through the coin sounds while the last one still sounds; the shared index
// suits every coin's own list, however long.
TEST_F(PickupsTest, TheSharedSoundIndexStepsThroughEachCoinsOwnSounds) {
  MakeAudio();
  SoundPlayerSO* first = Effect("coin_a", 1.f);
  SoundPlayerSO* second = Effect("coin_b", 1.f);
  SoundPlayerSO* third = Effect("coin_c", 1.f);
  SoundPlayerSO* lone = Effect("coin_lone", 0.1f);
  // The index belongs to the class and outlives single coins, so a value left by earlier touches
  // would shift the whole sequence below.
  Coin::ResetSoundIndex();
  // Each touch needs a new coin, since a coin reacts to its first touch only. The single frame
  // afterwards keeps the touches close enough for the sounds to overlap.
  auto touch = [this](std::vector<SoundPlayerSO*> sounds, float z) {
    auto* coin = Pickup<Coin>("Coin", {0.f, 1.f, z});
    coin->coinSounds = std::move(sounds);
    coin->OnInteract(car);
    Frames(1);
  };
  const std::vector<SoundPlayerSO*> three = {first, second, third};
  std::vector<int> indices;
  for (int i = 0; i < 4; ++i) {
    touch(three, 3.f + static_cast<float>(i));
    // Read after the touch, this gives the index that touch settled on: 0 after the first coin,
    // not 1.
    indices.push_back(Coin::NextSoundIndex());
  }
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 0})) << "the fourth wraps to the first";
  EXPECT_TRUE(first->isPlaying() && second->isPlaying() && third->isPlaying());

  touch({lone}, 8.f);  // index 0 of a one-sound coin
  touch(three, 9.f);   // the first is still playing: on to the second
  touch({lone}, 10.f); // index 1 read modulo 1
  // The index went 0 for the lone sound, 1 for the list of three, then 1 modulo 1 = 0 for the lone
  // sound again.
  EXPECT_EQ(Coin::NextSoundIndex(), 0);
  EXPECT_TRUE(lone->isPlaying());
  // 1.2 s of quiet lets the lone sound end, so the next touch finds it silent and the one after
  // finds it playing.
  Frames(60);
  ASSERT_FALSE(lone->isPlaying());
  touch({lone}, 11.f);
  touch({lone}, 12.f);
  EXPECT_EQ(Coin::NextSoundIndex(), 0) << "a coin with one sound replays it";
  // Taking the index modulo a length of zero would be a division by zero, so an empty list has to
  // be caught before that.
  touch({}, 13.f);  // no sounds at all: nothing to play, nothing breaks
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(PickupsTest, TheFlightLeadsTheMovingVehicle) {
  // In both results z grows by a tenth of the last argument's z: 3 + 2 = 5 for the hop and 50 + 3
  // = 53 for the arrival. The arrival also lies 3 along the given up and 3 along the given right.
  const Vector3 hop = PickupFlight::HopTarget({1.f, 2.f, 3.f}, 10.f, {0.f, 5.f, 20.f});
  EXPECT_EQ(hop, Vector3(4.f, 13.5f, 5.f));
  const Vector3 arrival = PickupFlight::ArrivalTarget({0.f, 1.f, 50.f}, Vector3::up(), Vector3::right(), {0.f, 0.f, 30.f});
  EXPECT_EQ(arrival, Vector3(3.f, 4.f, 53.f));
}

}  // namespace
}  // namespace crag
