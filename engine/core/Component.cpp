/*
 * Reaches the owning object and its world through a back pointer that is null until the component
 * is attached.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Owner, sequence and lifecycle flags keep their defaults, so a copy starts unattached and not
// awoken.
Component::Component(const Component& other) : Object(other), cloner_(other.cloner_) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::RefreshEnabledState() {
  if (gameObject_ && gameObject_->world()) gameObject_->world()->RefreshComponent(*this);
}

}  // namespace engine
