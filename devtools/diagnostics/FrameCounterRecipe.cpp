/*
 * Makes an inactive FPSCounter object that averages over half a second; its label does not exist
 * until activation lets Start run.
 */
#include "devtools/diagnostics/FrameCounterRecipe.h"

#include "devtools/diagnostics/FPSCounter.h"
#include "engine/core/GameObject.h"

namespace crag::devtools {

engine::GameObject* BuildFrameCounter() {
  engine::GameObject* object = engine::GameObject::Create("FPSCounter");
  object->SetActive(false);
  auto* counter = object->AddComponent<FPSCounter>();
  counter->updateInterval = 0.5f;
  counter->fontSizeValue = 18;
  return object;
}

}  // namespace crag::devtools
