#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A control point. `tangent` and `tangent2` are the incoming and outgoing Bezier handles, as positions in the
// same space as `position` (other spline types ignore them). `normal` steers the sample's up vector and `size`
// its size (a width or scale the user reads).
struct SplinePoint {
  Vector3 position{};
  Vector3 tangent{};
  Vector3 tangent2{};
  Vector3 normal = Vector3::up();
  float size = 1.0f;

  SplinePoint() = default;
  explicit SplinePoint(Vector3 p, Vector3 n = Vector3::up(), float s = 1.0f)
      : position(p), tangent(p), tangent2(p), normal(n), size(s) {}
  // A Bezier point whose handles sit at p -+ handle.
  [[nodiscard]] static SplinePoint WithHandles(Vector3 p, Vector3 handle, Vector3 n = Vector3::up(), float s = 1.0f) {
    SplinePoint point(p, n, s);
    point.tangent = p - handle;
    point.tangent2 = p + handle;
    return point;
  }
};

}  // namespace engine
