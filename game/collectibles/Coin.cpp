/*
 * Handles a coin from touch to credit: OnInteract locks the coin, plays a sound and launches the
 * flight, and the flight's callback pays out through CreditPickup.
 */
#include "game/collectibles/Coin.h"

#include "framework/audio/AudioController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/collectibles/PickupFlight.h"
#include "game/collectibles/PickupLook.h"
#include "game/flow/BonusController.h"
#include "game/vehicle/carController.h"

namespace crag {

void Coin::OnInteract(carController* car) {
  if (!car || collected) return;
  // Set before anything else so that a second collider of the same vehicle cannot collect the coin
  // again while it is flying.
  collected = true;
  if (engine::Collider* c = coinCollider.get()) c->SetEnabled(false);
  PlayNextSound();
  // The callback runs later, so it holds a Ref and checks it instead of keeping a raw this that
  // could outlive the coin.
  const engine::Ref<Coin> self(this);
  PickupFlight::Launch(*transform(), *car, flyDuration, {[self] {
                         if (Coin* coin = self.get()) coin->CreditPickup();
                       },
                                                         {}});
}

void Coin::PlayNextSound() {
  const int count = static_cast<int>(coinSounds.size());
  if (count == 0) return;
  nextSoundIndex %= count;
  const SoundPlayerSO* current = coinSounds[static_cast<std::size_t>(nextSoundIndex)];
  // Moves on only if the current sound is still playing: with 3 sounds and index 2 busy, (2 + 1) %
  // 3 wraps to 0. An idle sound is simply reused.
  if (current && current->isPlaying()) nextSoundIndex = (nextSoundIndex + 1) % count;
  SoundPlayerSO* sound = coinSounds[static_cast<std::size_t>(nextSoundIndex)];
  AudioController* audio = AudioController::Instance();
  if (sound && audio) audio->PlaySfx(sound);
}

void Coin::CreditPickup() {
  if (NorvaneResourceManager* resources = NorvaneResourceManager::Instance()) {
    resources->SaveResource(resourceType, coinAmount);
  }
  gameObject()->SetActive(false);
  if (BonusController* counters = BonusController::Instance()) counters->IncrementCoin(coinAmount);
}

void Coin::SetText(int value) { PickupLook::SetText(text, value); }

void Coin::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  PickupLook::SetMaterial(*gameObject(), material);
}

}  // namespace crag
