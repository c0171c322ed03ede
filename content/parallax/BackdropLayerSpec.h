#pragma once
// The drawing of one backdrop layer, in world units at the reference field of view: silhouettes of the scenery
// as height profiles over one tile of the layer's length (from -length/2 to +length/2 along the track, the same
// height at both ends so tiles join without a seam), heights measured from the backdrop's anchor, which rides at
// the camera's height. Parts drawn behind the layer's face (negative depthOffset) show only above it: trees on a
// hill, lamp posts behind a wall.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace crag {

struct BackdropSilhouette {
  std::vector<engine::Vector2> profile;  // (z, height), increasing z over one tile
  engine::Color lipColor;
  engine::Color bodyColor;
  float lipHeight = 0.4f;
  float depthOffset = 0.f;  // toward the camera (+) or behind the face (-)
  float depth = 3.f;        // how far the silhouette reaches back from its face
};

// Small lit panels on a face (windows of a skyline).
struct BackdropPanel {
  engine::Vector3 centre;  // x: toward the camera from the face; y: height; z: along the tile
  engine::Vector3 size;
};

struct BackdropLayerSpec {
  std::string name;
  float worldX = -40.f;  // depth of the layer's face (the camera looks along -x from about x = 15)
  float length = 60.f;   // tile length along z
  std::vector<BackdropSilhouette> silhouettes;
  std::vector<BackdropPanel> panels;
  engine::Color panelColor;
};

struct BackdropStageSpec {
  std::string name;
  std::vector<BackdropLayerSpec> layers;  // the first rides with the camera, each later one lags more
};

}  // namespace crag
