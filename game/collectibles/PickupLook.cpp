/*
 * Applies a value to a pickup's label and one material to its meshes, doing nothing for a label
 * that is not there.
 */
#include "game/collectibles/PickupLook.h"

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace crag {

void PickupLook::SetText(const engine::Ref<engine::Text>& text, int value) {
  engine::Text* label = text.get();
  if (!label) return;
  label->gameObject()->SetActive(true);
  label->SetText(std::to_string(value));
}

void PickupLook::SetMaterial(engine::GameObject& root, const std::shared_ptr<engine::Material>& material) {
  std::vector<engine::MeshRenderer*> renderers;
  root.GetComponentsInChildren(renderers, true);
  // Every renderer is given the same material object, not one of its own.
  for (engine::MeshRenderer* renderer : renderers) renderer->SetSharedMaterial(material);
}

}  // namespace crag
