/*
 * Finds the scene's controller on demand, keeping it in a shared reference, and prepares the light
 * and frame rate for a run.
 */
#include "services/stubs/CustomQualityController.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"

namespace crag {

CustomQualityController* CustomQualityController::Instance() {
  if (CustomQualityController* stored = instance.get()) return stored;
  // Without a current world the answer is null and nothing is stored.
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<CustomQualityController>();
  return instance.get();
}

void CustomQualityController::EnableDirectionalLight() {
  engine::Light* light = directionalLight.get();
  if (!light) light = engine::FindObjectOfType<engine::Light>(true);
  if (light) {
    light->SetEnabled(true);
    light->gameObject()->SetActive(true);
  }
  // Set even when no light was found.
  engine::Application::SetTargetFrameRate(RunFrameRate);
}

}  // namespace crag
