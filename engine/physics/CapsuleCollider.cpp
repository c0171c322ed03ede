/*
 * Builds a capsule's Bullet shape and finds the point of the capsule nearest to a position. Both
 * paths get the world radius and inner half length from Dimensions, BuildShape with the scale it
 * is handed and WorldSegment with the transform's own. A setter that accepts its value stores it
 * and calls ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PaddedShape.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

namespace {
// World radius and inner half length of a capsule along `axis` under `scale`.
void Dimensions(float radius, float height, int axis, Vector3 scale, float& r, float& halfLength) {
  const Vector3 s = detail::Abs(scale);
  const float across = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
  // A capsule stays round, so the larger of the two cross scales wins. Radius 0.5 and height 2
  // along y under scale (1, 3, 2) give r = 1 and a half length of 3 - 1 = 2.
  r = std::max(std::fabs(radius) * across, detail::kMinShapeSize);
  // The caps count towards the height, so r comes off; a height below the diameter leaves 0, a
  // sphere.
  halfLength = std::max(0.f, std::fabs(height) * s[axis] * 0.5f - r);
}
}  // namespace

void CapsuleCollider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // The direction is used as a vector index, so a bad one is refused and the old value kept.
  if (axis < 0 || axis > 2) {
    Log::Error("CapsuleCollider on '{}': direction {} must be 0 (x), 1 (y) or 2 (z)", gameObject()->name(), axis);
    return;
  }
  direction_ = axis;
  ShapeChanged();
}

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& radius) const {
  float half = 0.f;
  Dimensions(radius_, height_, direction_, transform()->lossyScale(), radius, half);
  Vector3 axis{};
  axis[direction_] = 1.f;
  const Vector3 c = transform()->TransformPoint(center_);
  // `half` already includes the scale, so only the rotation is applied.
  const Vector3 along = transform()->rotation() * axis * half;
  a = c - along;
  b = c + along;
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 position) const {
  Vector3 a, b;
  float r = 0.f;
  WorldSegment(a, b, r);
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  // A capsule shrunk to a sphere has a == b, and the test avoids dividing by zero.
  const float t = len2 > 0.f ? Mathf::Clamp01(Vector3::Dot(position - a, ab) / len2) : 0.f;
  const Vector3 nearest = a + ab * t;
  const Vector3 d = position - nearest;
  if (d.sqrMagnitude() <= r * r) return position;
  return nearest + d * (r / d.magnitude());
}

void CapsuleCollider::BuildShape(detail::ShapeBuild& out, Vector3 lossyScale) const {
  float r = 0.f, half = 0.f;
  Dimensions(radius_, height_, direction_, lossyScale, r, half);
  if (!std::isfinite(r) || !std::isfinite(half) || !detail::IsFinite(center_)) {
    Log::Error("CapsuleCollider on '{}': its size is not a finite number; the collider is left out", gameObject()->name());
    return;
  }
  if (direction_ == 0) {
    // Bullet takes the distance between the cap centres, not the total height.
    out.shape = std::make_unique<detail::Padded<btCapsuleShapeX>>(r, 2.f * half);
  } else if (direction_ == 2) {
    out.shape = std::make_unique<detail::Padded<btCapsuleShapeZ>>(r, 2.f * half);
  } else {
    out.shape = std::make_unique<detail::Padded<btCapsuleShape>>(r, 2.f * half);
  }
  out.offset = btTransform(btQuaternion::getIdentity(), detail::ToBt(Vector3::Scale(center_, lossyScale)));
  out.padded = true;
  // Cylinder plus two half spheres: r = 0.5 and half = 0.5 give about 0.785 + 0.524 = 1.309.
  out.volume = Mathf::PI * r * r * (2.f * half) + 4.f / 3.f * Mathf::PI * r * r * r;
}

}  // namespace engine
