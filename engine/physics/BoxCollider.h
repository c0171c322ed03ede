#pragma once
// A box of `size` around `center`, both in the transform's local space (scaled by it).

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider& other) = default;

  [[nodiscard]] Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  [[nodiscard]] Vector3 size() const { return size_; }
  void SetSize(Vector3 size);

  [[nodiscard]] Vector3 ClosestPoint(Vector3 position) const override;
  void BuildShape(detail::ShapeBuild& out, Vector3 lossyScale) const override;

 private:
  Vector3 center_{};
  Vector3 size_{1.f, 1.f, 1.f};
};

}  // namespace engine
