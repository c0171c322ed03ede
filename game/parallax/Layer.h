#pragma once
// One layer of a parallax backdrop: its root, and the length along z after which its scenery repeats (the local z
// of the root's right-hand copy, the child at RIGHT_CHILD_INDEX).
//
// Wrapping needs a positive length: a layer with fewer than two children has length 0 and is moved but never
// wrapped.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace crag {

class Layer {
 public:
  static constexpr int RIGHT_CHILD_INDEX = 1;

  Layer() = default;
  explicit Layer(engine::Transform* root);

  // z brought into [-length, length] by whole lengths; unchanged when the length is not positive.
  [[nodiscard]] static float Wrap(float z, float length);
  [[nodiscard]] bool CanWrap() const { return length > 0.f; }

  engine::Ref<engine::Transform> transform;
  float length = 0.f;
};

}  // namespace crag
