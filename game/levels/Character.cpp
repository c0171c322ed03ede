/*
 * Fails the run on the first contact that passes a chain of filters. Enabling records the local
 * position and re-arms the failure; disabling stops the body and restores that position, so the
 * two work as a pair.
 */
#include "game/levels/Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/Collision.h"
#include "game/flow/CragController.h"

namespace crag {

void Character::Awake() {
  if (const engine::Transform* t = character.get()) characterName = t->gameObject()->name();
  defaultLayer = engine::LayerMask::NameToLayer("Default");
}

void Character::OnEnable() {
  initialLocalPosition = transform()->localPosition();
  hasFailed = false;
}

void Character::OnDisable() {
  body = GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* rb = body.get()) {
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
  }
  transform()->SetLocalPosition(initialLocalPosition);
}

void Character::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.contactCount() == 0) return;
  const engine::ContactPoint& contact = collision.GetContact(0);
  // The event can concern another collider of the same body, so the first contact point decides
  // whether the configured one was hit.
  if (contact.thisCollider != collider.get()) return;
  const engine::Collider* other = contact.otherCollider;
  if (!other) return;
  // A collider without a rigidbody skips the layer test and counts as a hit.
  if (const engine::Rigidbody* otherBody = other->attachedRigidbody()) {
    if (otherBody->gameObject()->layer() != defaultLayer) return;
  }
  if (other->isTrigger()) return;
  // Set before the hasFailed check, so IsColliding keeps following contacts after the failure.
  isColliding = true;
  if (hasFailed) return;
  if (CragController* hub = CragController::Instance()) hub->FailGame(FailCause::DriverDown);
  hasFailed = true;
}

void Character::OnCollisionExit(const engine::Collision& /*collision*/) { isColliding = false; }

}  // namespace crag
