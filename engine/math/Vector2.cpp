/*
 * Implements the Vector2 members that need a square root, Mathf or the shared templates. Most
 * forward to vector_algorithms, so a change to those templates also reaches Vector3.
 */
#include "engine/math/Vector2.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/VectorAlgorithms.h"

namespace engine {

namespace algo = vector_algorithms;

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const { return algo::Normalized(*this); }

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

// Clamping t keeps the result between a and b; LerpUnclamped does the arithmetic.
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  return algo::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) { return algo::ClampMagnitude(v, maxLength); }

Vector2 Vector2::Project(Vector2 v, Vector2 onNormal) { return algo::Project(v, onNormal); }

float Vector2::Angle(Vector2 from, Vector2 to) { return algo::Angle(from, to); }

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1 * 1 - 0 * 0 = 1,
  // giving +90 degrees.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
  return algo::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
