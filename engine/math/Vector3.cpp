/*
 * Implements the Vector3 members that need a square root, Mathf or the shared templates, mostly by
 * forwarding to vector_algorithms. The plane and axis operations, which have no Vector2 twin in
 * that form, are composed here.
 */
#include "engine/math/Vector3.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/VectorAlgorithms.h"

namespace engine {

namespace algo = vector_algorithms;

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const { return algo::Normalized(*this); }

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  return algo::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) { return algo::ClampMagnitude(v, maxLength); }

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) { return algo::Project(v, onNormal); }

float Vector3::Angle(Vector3 from, Vector3 to) { return algo::Angle(from, to); }

// Removes the part of v along the normal: (3, 4, 0) with normal (0, 1, 0) leaves (3, 0, 0). A
// near-zero normal projects to zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Forward to right about up: the cross product is (0, 1, 0), its dot with the axis is 1, so the
  // result is +90.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
  return algo::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
