#pragma once
// A polyline drawn as a ribbon that faces the camera, its width and colour running from start to end.
// Positions are world space, or the object's local space when useWorldSpace is false.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace engine {

class LineRenderer final : public Behaviour {
 public:
  LineRenderer() = default;
  LineRenderer(const LineRenderer& other) = default;

  [[nodiscard]] int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(count > 0 ? count : 0)); }
  void SetPosition(int index, Vector3 position);
  [[nodiscard]] Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
  [[nodiscard]] const std::vector<Vector3>& positions() const { return positions_; }
  // The i-th point in world space.
  [[nodiscard]] Vector3 WorldPoint(int index) const;

  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;
  bool loop = false;
  std::shared_ptr<Material> material;   // null: the engine's particle material (unlit, blended)

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
