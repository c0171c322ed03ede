/*
 * Box tests and growth, worked out on the min and max corners that are derived from centre and
 * half size on each call.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

namespace engine {

bool Bounds::Contains(Vector3 p) const {
  const Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
  const Vector3 lo = min(), hi = max();
  return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 a0 = min(), a1 = max(), b0 = other.min(), b1 = other.max();
  // Boxes overlap only if they do so on all three axes. Shared faces count: 0..1 and 1..2
  // intersect.
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// Only grows: each corner moves outward or stays.
void Bounds::Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

}  // namespace engine
