#pragma once
// A sphere of `radius` around `center` (local space; the radius scales with the largest scale component).

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider& other) = default;

  [[nodiscard]] Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  [[nodiscard]] float radius() const { return radius_; }
  void SetRadius(float radius);

  [[nodiscard]] Vector3 ClosestPoint(Vector3 position) const override;
  void BuildShape(detail::ShapeBuild& out, Vector3 lossyScale) const override;

  [[nodiscard]] Vector3 WorldCenter() const;
  [[nodiscard]] float WorldRadius() const;

 private:
  Vector3 center_{};
  float radius_ = 0.5f;
};

}  // namespace engine
