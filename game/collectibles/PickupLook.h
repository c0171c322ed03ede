#pragma once
// Authoring helpers shared by the currency pickups: the number label and the material of every mesh.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"

namespace crag {

class PickupLook {
 public:
  // Shows the label's object and writes the number in plain decimal.
  static void SetText(const engine::Ref<engine::Text>& text, int value);
  // The shared material of every mesh renderer on `root` and its children.
  static void SetMaterial(engine::GameObject& root, const std::shared_ptr<engine::Material>& material);
};

}  // namespace crag
