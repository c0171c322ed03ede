#pragma once
// A diamond on the track: collected like a coin (sound, flight, credit at the end of the flight) and credited
// to the stored diamonds and the run's counters.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceType.h"
#include "game/collectibles/Interactable.h"

namespace crag {

class carController;
class SoundPlayerSO;

class Diamond : public Interactable<carController> {
 public:
  static constexpr float FlyDuration = 0.4f;

  // ---- designer values ----
  engine::Ref<engine::Collider> diamondCollider;
  int diamondAmount = 1;
  engine::Ref<engine::Text> text;
  SoundPlayerSO* diamondSoundPlayer = nullptr;
  ResourceType resourceType = ResourceType::Diamond;

  void OnInteract(carController* car) override;
  void SetValue(int value) { diamondAmount = value; }
  void SetText(int value);
  void SetMaterial(const std::shared_ptr<engine::Material>& material);
  // The credit at the end of the flight.
  void CreditPickup();

 private:
  float flyDuration = FlyDuration;
  bool collected = false;  // the vehicle's several colliders may all report the same touch
};

}  // namespace crag
