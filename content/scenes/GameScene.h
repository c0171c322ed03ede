#pragma once

namespace crag {

// The run: hub, track, vehicle, camera and screens (content/game).
constexpr int kGameSceneIndex = 1;

}  // namespace crag
