/*
 * Turns trigger contacts into one offer per visit by counting the vehicle's colliders. Only the
 * change from 0 to 1 opens the offer on the current skip button, and only the return to 0, or
 * disabling the zone, closes it.
 */
#include "game/boosters/SkipBoosterOnTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boosters/SkipBoosterInGame.h"
#include "game/vehicle/carController.h"

namespace crag {

carController* SkipBoosterOnTrigger::VehicleOf(const engine::Collider* other) {
  if (!other) return nullptr;
  // The collider's rigidbody is asked first, and the parent search covers colliders whose body
  // does not carry the controller.
  if (const engine::Rigidbody* body = other->attachedRigidbody()) {
    if (auto* vehicle = body->GetComponent<carController>()) return vehicle;
  }
  return other->GetComponentInParent<carController>();
}

void SkipBoosterOnTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!VehicleOf(other)) return;
  if (collidersInside++ > 0) return;
  if (SkipBoosterInGame* button = SkipBoosterInGame::Instance()) {
    button->EnableInteraction(splineComputer.get(), splineFollower.get());
  }
}

void SkipBoosterOnTrigger::OnTriggerExit(engine::Collider* other) {
  // The zero check keeps late exits from driving the count negative after OnDisable has reset it,
  // which would make the next entry miss its offer.
  if (!VehicleOf(other) || collidersInside == 0) return;
  if (--collidersInside > 0) return;
  if (SkipBoosterInGame* button = SkipBoosterInGame::Instance()) button->DisableInteraction();
}

void SkipBoosterOnTrigger::OnDisable() {
  // A zone that goes away (its segment is retired) while the vehicle is in it takes its offer with it.
  if (collidersInside == 0) return;
  collidersInside = 0;
  if (SkipBoosterInGame* button = SkipBoosterInGame::Instance()) button->DisableInteraction();
}

}  // namespace crag
