#pragma once
#include "engine/scene/Scene.h"

namespace crag {

// The first scene (build index 0): the loading screen with its bar, and the start-up steps in their order
// (network, privacy-policy gate, analytics SDK, remote configuration, social SDK, tracking consent, debug-panel
// gate, the analytics logger's first event, the loading bar itself) while the game scene loads behind it. The
// services, the network clock and the granting of purchases the store still holds live under the loading
// controller, which survives into the game scene.
void BuildLoadingSceneRecipe(engine::Scene& scene);

}  // namespace crag
