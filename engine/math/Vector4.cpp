/*
 * Implements the Vector4 members that need a square root or Mathf, written out here instead of
 * going through vector_algorithms.
 */
#include "engine/math/Vector4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float NormalizeEpsilon = 1e-5f;
}  // namespace

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const {
  const float m = magnitude();
  return m > NormalizeEpsilon ? *this / m : zero();
}

float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  const Vector4 delta = target - current;
  const float sqrDistance = delta.sqrMagnitude();
  // Squaring loses the sign, so a negative step is excluded first: at distance 2 a step of -3
  // would otherwise pass as 4 <= 9. The zero test prevents 0 / 0 below.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
  const float sqrMag = Dot(onNormal, onNormal);
  if (sqrMag < Mathf::Epsilon) return zero();
  // Dividing by the squared length lets onNormal have any usable length.
  return onNormal * (Dot(v, onNormal) / sqrMag);
}

}  // namespace engine
