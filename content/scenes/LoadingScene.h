#pragma once

namespace crag {

// The first scene: the loading screen and the start-up steps, then the game scene (content/loading).
constexpr int kLoadingSceneIndex = 0;

}  // namespace crag
