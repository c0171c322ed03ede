#pragma once
// Internal: conversions between engine math and Bullet. The engine's vectors, quaternions and cross products use
// the same formulas as Bullet's, so values map one to one (no axis flips).

#include <cmath>

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

[[nodiscard]] inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
[[nodiscard]] inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
[[nodiscard]] inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
[[nodiscard]] inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
[[nodiscard]] inline btTransform ToBt(Vector3 position, Quaternion rotation) {
  return btTransform(ToBt(rotation.normalized()), ToBt(position));
}
[[nodiscard]] inline Quaternion RotationOf(const btTransform& t) { return FromBt(t.getRotation()); }
[[nodiscard]] inline bool IsFiniteVector(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace engine::detail
