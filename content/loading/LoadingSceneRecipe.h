#pragma once
#include "engine/scene/Scene.h"

namespace crag {

// The first scene (build index 0): the loading screen with its bar, and the start-up steps in their order
// (network, analytics, remote configuration, debug-panel gate, the loading bar itself) while the game scene
// loads behind it.
void BuildLoadingSceneRecipe(engine::Scene& scene);

}  // namespace crag
