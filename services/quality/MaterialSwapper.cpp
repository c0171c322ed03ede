/*
 * Exchanges a low-quality and a high-quality material across the scene's renderers to match the
 * current quality level. Follow subscribes to the quality-change event, and each event runs
 * ApplyQualityMaterial, which picks the direction of the swap.
 */
#include "services/quality/MaterialSwapper.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "services/quality/CustomQualityController.h"

namespace crag {

// The subscription is not copied: its callback is bound to the other object, and the copy makes
// its own through Follow.
MaterialSwapper::MaterialSwapper(const MaterialSwapper& other)
    : engine::Behaviour(other),
      lowQualityMaterial(other.lowQualityMaterial),
      highQualityMaterial(other.highQualityMaterial) {}

void MaterialSwapper::Swap(const std::shared_ptr<engine::Material>& from, const std::shared_ptr<engine::Material>& to) {
  // With either material unset nothing is swapped, so no renderer is left without one.
  if (!from || !to || from == to) return;
  std::vector<engine::Renderer*> renderers;
  engine::World::Current().FindObjectsOfType(renderers);
  for (engine::Renderer* renderer : renderers) {
    // Compares the shared material itself, so a renderer using another material is left alone.
    if (renderer->sharedMaterial() == from) renderer->SetSharedMaterial(to);
  }
}

void MaterialSwapper::SwapMaterialToLow() { Swap(highQualityMaterial, lowQualityMaterial); }

void MaterialSwapper::SwapMaterialToHigh() { Swap(lowQualityMaterial, highQualityMaterial); }

void MaterialSwapper::ApplyQualityMaterial() {
  if (engine::QualitySettings::GetQualityLevel() < CustomQualityController::FirstHighQualityLevel) {
    SwapMaterialToLow();
  } else {
    SwapMaterialToHigh();
  }
}

void MaterialSwapper::Follow() {
  // OnEnable and Start both come here; this check keeps a second call from replacing a live
  // subscription.
  if (qualityChanged.active()) return;
  if (CustomQualityController* controller = CustomQualityController::Instance()) {
    qualityChanged = controller->OnQualityChanged.Subscribe([this] { ApplyQualityMaterial(); });
  }
}

void MaterialSwapper::OnEnable() { Follow(); }

void MaterialSwapper::OnDisable() { qualityChanged.reset(); }

void MaterialSwapper::Start() {
  Follow();  // a controller made after this swapper woke
  ApplyQualityMaterial();
}

}  // namespace crag
