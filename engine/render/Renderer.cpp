/*
 * Holds a renderer's material slots and enters it in the RenderSystem's list while it is enabled.
 * The first slot holds either a shared asset or this renderer's own copy, and instanced_ tells
 * which.
 */
#include "engine/render/Renderer.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// instanced_ is left false, so the new renderer clones the material before its first edit.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), sortingOrder(other.sortingOrder), materials_(other.materials_), block_(other.block_) {}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  static const std::shared_ptr<Material> none;
  return materials_.empty() ? none : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
  } else {
    materials_.front() = std::move(material);
  }
  // The slot now holds a shared asset again; were the flag left set, material() would hand out
  // that asset for editing.
  instanced_ = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  instanced_ = false;
}

Material* Renderer::material() {
  if (materials_.empty() || !materials_.front()) return nullptr;
  if (!instanced_) {
    auto copy = std::make_shared<Material>(*materials_.front());
    copy->SetName(materials_.front()->name() + " (Instance)");
    materials_.front() = std::move(copy);
    instanced_ = true;
  }
  return materials_.front().get();
}

void Renderer::OnEnable() { World::Current().System<RenderSystem>().Register(this); }

// FindSystem can return null, so disabling during teardown does not bring a RenderSystem into
// being.
void Renderer::OnDisable() {
  if (auto* system = World::Current().FindSystem<RenderSystem>()) system->Unregister(this);
}

}  // namespace engine
