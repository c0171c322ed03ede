/*
 * Runs a diamond's pickup in two stages. The touch in OnInteract disables the collider, plays the
 * sound and starts the flight; the payment in CreditPickup waits for the flight's arrival
 * callback. The collected flag is set before anything else happens, so repeated touches start one
 * flight.
 */
#include "game/collectibles/Diamond.h"

#include "framework/audio/AudioController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "game/collectibles/PickupFlight.h"
#include "game/collectibles/PickupLook.h"
#include "game/flow/BonusController.h"
#include "game/vehicle/carController.h"

namespace crag {

void Diamond::OnInteract(carController* car) {
  if (!car || collected) return;
  collected = true;
  if (engine::Collider* c = diamondCollider.get()) c->SetEnabled(false);
  AudioController* audio = AudioController::Instance();
  if (diamondSoundPlayer && audio) audio->PlaySfx(diamondSoundPlayer);
  // The callback fires later, so it holds a Ref and looks the diamond up again; if it is gone by
  // then, nothing is credited.
  const engine::Ref<Diamond> self(this);
  PickupFlight::Launch(*transform(), *car, flyDuration, {[self] {
                         if (Diamond* diamond = self.get()) diamond->CreditPickup();
                       },
                                                         {}});
}

void Diamond::CreditPickup() {
  if (NorvaneResourceManager* resources = NorvaneResourceManager::Instance()) {
    resources->SaveResource(resourceType, diamondAmount);
  }
  gameObject()->SetActive(false);
  if (BonusController* counters = BonusController::Instance()) counters->IncrementDiamond(diamondAmount);
}

void Diamond::SetText(int value) { PickupLook::SetText(text, value); }

void Diamond::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  PickupLook::SetMaterial(*gameObject(), material);
}

}  // namespace crag
