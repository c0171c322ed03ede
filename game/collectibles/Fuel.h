#pragma once
// A fuel canister on the track. Touched by the vehicle it is counted at once (and taken off the run's missed
// list), flies to the vehicle and refills the tank when the flight ends (through the vehicle, which also gives
// back control during the out-of-fuel grace). While enabled it is listed with the fuel meter, which tracks the
// nearest canister on the distance ruler.

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/collectibles/Interactable.h"

namespace crag {

class carController;
class SoundPlayerSO;

class Fuel : public Interactable<carController> {
 public:
  static constexpr float FlyDuration = 0.4f;

  // ---- designer values ----
  float fuelAmount = 50.f;
  engine::Ref<engine::Collider> fuelCollider;
  SoundPlayerSO* fuelSound = nullptr;

  void OnInteract(carController* car) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float flyDuration = FlyDuration;
  bool collected = false;  // the vehicle's several colliders may all report the same touch
};

}  // namespace crag
