#pragma once
// A capsule of total `height` (caps included) and `radius` along local axis `direction` (0 = x, 1 = y, 2 = z).

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider& other) = default;

  [[nodiscard]] Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  [[nodiscard]] float radius() const { return radius_; }
  void SetRadius(float radius);
  [[nodiscard]] float height() const { return height_; }
  void SetHeight(float height);
  [[nodiscard]] int direction() const { return direction_; }
  void SetDirection(int axis);

  [[nodiscard]] Vector3 ClosestPoint(Vector3 position) const override;
  void BuildShape(detail::ShapeBuild& out, Vector3 lossyScale) const override;

 private:
  // World radius and the world end points of the inner segment.
  void WorldSegment(Vector3& a, Vector3& b, float& radius) const;

  Vector3 center_{};
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace engine
