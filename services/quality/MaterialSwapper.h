#pragma once
// Pairs a high-quality material with a cheaper one: below the High quality level every renderer of an active
// object that uses the high one draws with the low one, and back from High up. Applied at its start and on every
// quality change; never per frame (it walks all renderers of the loaded scenes).

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/event/Subscription.h"
#include "engine/render/Material.h"

namespace crag {

class MaterialSwapper : public engine::Behaviour {
 public:
  MaterialSwapper() = default;
  // A copy pairs the same materials and has no subscription.
  MaterialSwapper(const MaterialSwapper& other);

  std::shared_ptr<engine::Material> lowQualityMaterial;
  std::shared_ptr<engine::Material> highQualityMaterial;

  void SwapMaterialToLow();
  void SwapMaterialToHigh();
  void ApplyQualityMaterial();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Swap(const std::shared_ptr<engine::Material>& from, const std::shared_ptr<engine::Material>& to);
  // Subscribes to the quality controller's event once there is a controller.
  void Follow();

  engine::Subscription qualityChanged;
};

}  // namespace crag
