#pragma once
// A coin on the track. Touched by the vehicle it plays the next of its sounds, flies to the vehicle and, when
// the flight ends, adds its amount to the stored coins and to the run's counters, then switches itself off.
//
// The sound index is shared by every coin, so a quick run of coins steps through the sounds while the previous
// one still sounds and a single coin after a pause replays the same one. Coins with fewer sounds than the
// shared index read it modulo their own count.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceType.h"
#include "game/collectibles/Interactable.h"

namespace crag {

class carController;
class SoundPlayerSO;

class Coin : public Interactable<carController> {
 public:
  static constexpr float FlyDuration = 0.4f;

  // ---- designer values ----
  engine::Ref<engine::Collider> coinCollider;
  int coinAmount = 1;
  engine::Ref<engine::Text> text;
  std::vector<SoundPlayerSO*> coinSounds;
  ResourceType resourceType = ResourceType::Coin;

  void OnInteract(carController* car) override;
  void SetValue(int value) { coinAmount = value; }
  void SetText(int value);
  void SetMaterial(const std::shared_ptr<engine::Material>& material);
  // The credit at the end of the flight.
  void CreditPickup();

  [[nodiscard]] static int NextSoundIndex() { return nextSoundIndex; }
  static void ResetSoundIndex() { nextSoundIndex = 0; }

 private:
  void PlayNextSound();

  float flyDuration = FlyDuration;
  bool collected = false;  // the vehicle's several colliders may all report the same touch
  static inline int nextSoundIndex = 0;
};

}  // namespace crag
