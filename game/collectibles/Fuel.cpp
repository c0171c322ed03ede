/*
 * Lists a canister with the fuel meter while it is enabled and carries out its pickup. The touch
 * counts the canister at once, but the fuel waits for the flight's arrival callback, and the
 * separate shrink callback switches the object off. That switch-off leads to OnDisable, so a
 * canister in flight is still on the meter's list.
 */
#include "game/collectibles/Fuel.h"

#include "engine/core/GameObject.h"
#include "framework/audio/AudioController.h"
#include "game/collectibles/FuelMeter.h"
#include "game/collectibles/PickupFlight.h"
#include "game/flow/BonusController.h"
#include "game/flow/FuelController.h"
#include "game/vehicle/CarSpecialMoves.h"
#include "game/vehicle/carController.h"

namespace crag {

void Fuel::OnEnable() {
  if (FuelMeter* meter = FuelMeter::Instance()) meter->AddFuelToList(this);
}

void Fuel::OnDisable() {
  if (FuelMeter* meter = FuelMeter::Instance()) meter->RemoveFuelFromList(this);
}

void Fuel::OnInteract(carController* car) {
  if (!car || collected) return;
  collected = true;
  if (engine::Collider* c = fuelCollider.get()) c->SetEnabled(false);
  AudioController* audio = AudioController::Instance();
  if (fuelSound && audio) audio->PlaySfx(fuelSound);
  if (BonusController* counters = BonusController::Instance()) counters->IncrementFuels();
  if (FuelController* fuel = FuelController::Instance()) fuel->RemoveFuelTransform(*gameObject());

  const engine::Ref<carController> vehicle(car);
  // Amount and vehicle are captured by themselves, so the refill does not read the canister again
  // when the flight ends.
  const float amount = fuelAmount;
  const engine::Ref<engine::GameObject> self(gameObject());
  PickupFlight::Launch(*transform(), *car, flyDuration,
                       {[vehicle, amount] {
                          if (CarSpecialMoves* moves = CarSpecialMoves::Of(vehicle.get())) moves->FillFuelTank(amount);
                        },
                        [self] {
                          if (engine::GameObject* go = self.get()) go->SetActive(false);
                        }});
}

}  // namespace crag
