/*
 * Keeps a light registered with the current world's RenderSystem while it is enabled, and copes
 * with that system being absent on disable.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vector3 Light::direction() const { return transform()->forward(); }

void Light::OnEnable() { World::Current().System<RenderSystem>().Register(this); }

void Light::OnDisable() {
  if (auto* system = World::Current().FindSystem<RenderSystem>()) system->Unregister(this);
}

}  // namespace engine
