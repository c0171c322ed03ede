#pragma once
// The four stages' backdrop drawings (LOOK.md): green hills with trees, dunes with cacti and mesas, snowy peaks
// with pines, a city skyline with lamp posts. Layers go from the horizon band, which rides with the camera, to
// the nearest, which lags most; each is hazed toward the stage's horizon colour by its distance.

#include <vector>

#include "content/parallax/BackdropLayerSpec.h"

namespace crag {

[[nodiscard]] BackdropStageSpec DefaultBackdrop();
[[nodiscard]] BackdropStageSpec DesertBackdrop();
[[nodiscard]] BackdropStageSpec WinterBackdrop();
[[nodiscard]] BackdropStageSpec RoadBackdrop();

// In stage index order.
[[nodiscard]] std::vector<BackdropStageSpec> StageBackdrops();

}  // namespace crag
