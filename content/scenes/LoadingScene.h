#pragma once
#include "engine/scene/Scene.h"

namespace crag {

constexpr int kLoadingSceneIndex = 0;

// The first scene: start-up steps, then the game scene.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace crag
