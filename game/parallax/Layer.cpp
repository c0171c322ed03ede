#include "game/parallax/Layer.h"

#include <cmath>

namespace crag {

Layer::Layer(engine::Transform* root) : transform(root) {
  if (root && root->childCount() > RIGHT_CHILD_INDEX) {
    length = root->GetChild(RIGHT_CHILD_INDEX)->localPosition().z;
  }
}

float Layer::Wrap(float z, float length) {
  if (!(length > 0.f) || !std::isfinite(z)) return z;
  // Stepping by whole lengths would take one step per length travelled; the remainder is the same place without
  // the loop. A z of exactly n lengths stays at +-length, where stepping would stop.
  if (z > length) {
    const float rest = std::fmod(z, length);
    return rest == 0.f ? length : rest;
  }
  if (z < -length) {
    const float rest = std::fmod(z, length);
    return rest == 0.f ? -length : rest;
  }
  return z;
}

}  // namespace crag
