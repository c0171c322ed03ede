#pragma once
// Axis-aligned box by centre and half size.

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
  Vector3 center{};
  Vector3 extents{};

  Bounds() = default;
  Bounds(Vector3 centerValue, Vector3 size) : center(centerValue), extents(size * 0.5f) {}
  [[nodiscard]] static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

  [[nodiscard]] Vector3 size() const { return extents * 2.f; }
  [[nodiscard]] Vector3 min() const { return center - extents; }
  [[nodiscard]] Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 lo, Vector3 hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }

  [[nodiscard]] bool Contains(Vector3 p) const;
  // The point of the box nearest to p (p itself when inside).
  [[nodiscard]] Vector3 ClosestPoint(Vector3 p) const;
  [[nodiscard]] bool Intersects(const Bounds& other) const;
  void Encapsulate(Vector3 p);
  void Encapsulate(const Bounds& other);

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
