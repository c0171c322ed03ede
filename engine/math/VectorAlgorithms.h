#pragma once
// The vector operations Vector2 and Vector3 share, written once over any vector with the usual operators, Dot,
// sqrMagnitude() and zero(). Only the two vectors' own source files include this.

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::vector_algorithms {

inline constexpr float NormalizeEpsilon = 1e-5f;
// Compared with the product of the two lengths, not with a single squared length.
inline constexpr float AngleEpsilonSqr = 1e-15f;

template <class V>
V Normalized(V v) {
  const float m = std::sqrt(v.sqrMagnitude());
  // The strict test also sends a NaN length to zero, and it keeps a tiny length from being used as
  // a divisor.
  return m > NormalizeEpsilon ? v / m : V::zero();
}

template <class V>
V MoveTowards(V current, V target, float maxDistanceDelta) {
  const V delta = target - current;
  const float sqrDistance = delta.sqrMagnitude();
  // The sign check is needed because squaring would make a negative step look like reach. Testing
  // for zero distance first keeps the division below from being 0 / 0.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V>
V ClampMagnitude(V v, float maxLength) {
  // Comparing squares avoids a root for vectors already short enough. maxLength should not be
  // negative, as its sign is lost here. (3, 4) limited to 2: 25 > 4, so the result is (1.2, 1.6).
  if (v.sqrMagnitude() > maxLength * maxLength) return Normalized(v) * maxLength;
  return v;
}

template <class V>
V Project(V v, V onNormal) {
  const float sqrMag = V::Dot(onNormal, onNormal);
  if (sqrMag < Mathf::Epsilon) return V::zero();
  return onNormal * (V::Dot(v, onNormal) / sqrMag);
}

template <class V>
float Angle(V from, V to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < AngleEpsilonSqr) return 0.0f;
  // Rounding can push the quotient slightly past 1 or -1, where acos returns NaN.
  const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

// A critically damped spring towards `target`, never overshooting it.
template <class V>
V SmoothDamp(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
  // Written as a negation so NaN is caught along with zero and negative steps; the velocity stays
  // untouched.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x without a library call: x = 1 gives 1 / 2.715, about 0.368.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const V originalTo = target;
  V change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float sqrDistance = change.sqrMagnitude();
  // Limits the distance the spring sees: maxSpeed 10 with smoothTime 0.5 allows 5. An infinite
  // maxSpeed never triggers this.
  if (sqrDistance > maxChange * maxChange) change = change / std::sqrt(sqrDistance) * maxChange;
  // Shifts the working target to match the limited change; originalTo keeps the real one for the
  // overshoot test.
  target = current - change;
  const V temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  V output = target + (change + temp) * exp;
  // Positive when output lies beyond the real target in the direction of travel: from 0 to 10, an
  // output of 10.2 gives 10 * 0.2 = 2. Clearing the velocity stops the next call from carrying on
  // past it.
  if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    currentVelocity = V::zero();
  }
  return output;
}

}  // namespace engine::vector_algorithms
