/*
 * Finds the point of a box nearest to a position and builds the box's Bullet shape. The setters
 * store a value and report it through ShapeChanged. BuildShape bakes the given scale into the half
 * extents and offset, while ClosestPoint reads the current transform and needs no built shape.
 */
#include "engine/physics/BoxCollider.h"

// Bullet's inline box functions, emitted in this file for the padded box, trip a false uninitialised-use warning.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PaddedShape.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  ShapeChanged();
}

Vector3 BoxCollider::ClosestPoint(Vector3 position) const {
  const Vector3 local = transform()->InverseTransformPoint(position) - center_;
  // A negative size is made positive, since std::clamp needs its lower bound to be no greater than
  // the upper.
  const Vector3 half = detail::Abs(size_) * 0.5f;
  const Vector3 clamped{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                        std::clamp(local.z, -half.z, half.z)};
  return clamped == local ? position : transform()->TransformPoint(clamped + center_);
}

void BoxCollider::BuildShape(detail::ShapeBuild& out, Vector3 lossyScale) const {
  // Size (2, 1, 0) under scale (-3, 1, 1) gives (3, 0.5, 0), and the flat axis is then raised to
  // half of kMinShapeSize.
  const Vector3 half = Vector3::Max(detail::Abs(Vector3::Scale(size_, lossyScale)) * 0.5f,
                                    Vector3::one() * (detail::kMinShapeSize * 0.5f));
  if (!detail::IsFinite(half) || !detail::IsFinite(center_)) {
    Log::Error("BoxCollider on '{}': size or centre is not a finite number; the collider is left out", gameObject()->name());
    return;
  }
  out.shape = std::make_unique<detail::Padded<btBoxShape>>(detail::ToBt(half));
  out.offset = btTransform(btQuaternion::getIdentity(), detail::ToBt(Vector3::Scale(center_, lossyScale)));
  out.padded = true;
  out.volume = 8.f * half.x * half.y * half.z;
}

}  // namespace engine
