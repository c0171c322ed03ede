#pragma once
#include "engine/scene/Scene.h"

namespace crag {

constexpr int kGameSceneIndex = 1;

// The run: hub, track, vehicle, camera and screens.
void BuildGameScene(engine::Scene& scene);

}  // namespace crag
