#pragma once
// A half line: origin and unit direction.

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
  Vector3 origin{};
  Vector3 direction{0.f, 0.f, 1.f};

  Ray() = default;
  Ray(Vector3 originValue, Vector3 directionValue) : origin(originValue), direction(directionValue.normalized()) {}
  [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
