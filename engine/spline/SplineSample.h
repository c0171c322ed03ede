#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A point on a spline: where, which way it runs (forward), its orthonormal frame, its size and its percent.
struct SplineSample {
  Vector3 position{};
  Vector3 forward = Vector3::forward();
  Vector3 up = Vector3::up();
  Vector3 right = Vector3::right();
  float size = 1.0f;
  double percent = 0.0;

  [[nodiscard]] Quaternion rotation() const { return Quaternion::LookRotation(forward, up); }
};

}  // namespace engine
