/*
 * Runs the pickup sequence when the collider that entered belongs to a vehicle, searching its
 * parents too; anything else that enters is ignored.
 */
#include "samples/vehicles/CollectibleBase.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "samples/vehicles/Vehicle.h"

namespace crag::samples {

void CollectibleBase::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  Vehicle* vehicle = other->GetComponentInParent<Vehicle>();
  if (!vehicle) return;
  Collect(*vehicle);
  PlayPickupSound();
  ShowParticle();
}

void CollectibleBase::ShowParticle() {
  // Without an object to switch on, the pickup still counts.
  if (engine::GameObject* effect = particle.get()) effect->SetActive(true);
}

}  // namespace crag::samples
