/*
 * Resolves the other side's object and transform from the stored pointers; a default-constructed
 * Collision yields null for both.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const { return collider_ ? collider_->gameObject() : nullptr; }

Transform* Collision::transform() const {
  if (rigidbody_) return rigidbody_->transform();
  return collider_ ? collider_->transform() : nullptr;
}

}  // namespace engine
