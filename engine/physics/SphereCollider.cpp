/*
 * Turns a local centre and radius into a world-space sphere for closest-point queries and into a
 * padded Bullet sphere for the physics shape. Both setters store the value first and then call
 * ShapeChanged. WorldRadius and BuildShape apply the same radius formula, so they must be changed
 * together.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PaddedShape.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

Vector3 SphereCollider::WorldCenter() const { return transform()->TransformPoint(center_); }

float SphereCollider::WorldRadius() const {
  return std::max(std::fabs(radius_) * detail::MaxComponent(detail::Abs(transform()->lossyScale())), detail::kMinShapeSize);
}

Vector3 SphereCollider::ClosestPoint(Vector3 position) const {
  const Vector3 c = WorldCenter();
  const Vector3 d = position - c;
  const float r = WorldRadius();
  // A point inside or on the sphere is its own answer. This also catches d = 0 before the division
  // below.
  if (d.sqrMagnitude() <= r * r) return position;
  return c + d * (r / d.magnitude());
}

void SphereCollider::BuildShape(detail::ShapeBuild& out, Vector3 lossyScale) const {
  // The largest scale component wins: radius 0.5 under scale (1, -3, 2) gives 1.5. std::max
  // returns its first argument when that is NaN, so the check below still sees a bad radius.
  const float r = std::max(std::fabs(radius_) * detail::MaxComponent(detail::Abs(lossyScale)), detail::kMinShapeSize);
  if (!std::isfinite(r) || !detail::IsFinite(center_)) {
    Log::Error("SphereCollider on '{}': radius or centre is not a finite number; the collider is left out", gameObject()->name());
    return;
  }
  out.shape = std::make_unique<detail::Padded<btSphereShape>>(r);
  out.offset = btTransform(btQuaternion::getIdentity(), detail::ToBt(Vector3::Scale(center_, lossyScale)));
  out.padded = true;
  out.volume = 4.f / 3.f * Mathf::PI * r * r * r;
}

}  // namespace engine
