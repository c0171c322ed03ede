/*
 * Looks the wheel's collider up on enabling and turns later trigger contacts into forces on its
 * rigid body. Entering and staying share one push and differ only in strength; without a collider
 * or a body nothing is pushed.
 */
#include "game/levels/WheelSizeTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"

namespace crag {

void WheelSizeTriggers::OnEnable() {
  const engine::Transform* wheel = transform();
  // A missing parent ends the climb early and leads to the warning below.
  for (int up = 0; up < 3 && wheel; ++up) wheel = wheel->parent();
  wheelCollider = wheel ? wheel->gameObject()->GetComponent<engine::Collider>() : nullptr;
  if (!wheelCollider) engine::Log::Warning("Wheel trigger '{}' found no wheel three levels up", gameObject()->name());
}

void WheelSizeTriggers::OnTriggerEnter(engine::Collider* other) {
  if (other) Push(*other, EnterForce);
}

void WheelSizeTriggers::OnTriggerStay(engine::Collider* other) {
  if (other) Push(*other, StayForce);
}

void WheelSizeTriggers::Push(const engine::Collider& other, float force) const {
  const engine::Collider* wheel = wheelCollider.get();
  engine::Rigidbody* body = wheel ? wheel->attachedRigidbody() : nullptr;
  if (!body) return;
  const engine::Vector3 here = transform()->position();
  const engine::Vector3 closest = other.ClosestPointOnBounds(here);
  const engine::Vector3 away = here - closest;
  const float distance = away.magnitude();
  // At the closest point itself there is no direction to push in, so the force becomes zero
  // instead of a division by zero.
  const engine::Vector3 direction = distance > 0.00001f ? away / distance : engine::Vector3::zero();
  body->AddForceAtPosition(direction * force, closest);
}

}  // namespace crag
