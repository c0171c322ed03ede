#pragma once
#include "engine/scene/Scene.h"

namespace crag {

// The game scene (build index 1): the game-flow hub and what follows it (run counters, themes and statistics,
// progress counters), the screen manager with the run's screens, and the game camera with its rig and targets.
void BuildGameSceneRecipe(engine::Scene& scene);

}  // namespace crag
