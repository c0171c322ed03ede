#pragma once
// A spline on an object. In World space the points are world positions; in Local space they are relative to
// the object's transform and the path moves, turns and scales with it. Every query answers in world space.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/spline/Spline.h"

namespace engine {

enum class SplineSpace : std::uint8_t { World, Local };

class SplineComputer final : public Component {
 public:
  SplineComputer() = default;
  SplineComputer(const SplineComputer& other) : Component(other), spline(other.spline), space(other.space) {}

  Spline spline;
  SplineSpace space = SplineSpace::World;

  // The spline in world space (rebuilt when its points or, in Local space, the transform change).
  [[nodiscard]] const Spline& WorldSpline() const;

  [[nodiscard]] SplineSample Evaluate(double percent) const { return WorldSpline().Evaluate(percent); }
  [[nodiscard]] Vector3 EvaluatePosition(double percent) const { return WorldSpline().EvaluatePosition(percent); }
  [[nodiscard]] double Project(Vector3 worldPoint, double from = 0.0, double to = 1.0) const {
    return WorldSpline().Project(worldPoint, from, to);
  }
  [[nodiscard]] SplineSample ProjectSample(Vector3 worldPoint, double from = 0.0, double to = 1.0) const {
    return Evaluate(Project(worldPoint, from, to));
  }
  [[nodiscard]] float Length() const { return WorldSpline().Length(); }
  [[nodiscard]] float CalculateLength(double from, double to) const { return WorldSpline().CalculateLength(from, to); }
  [[nodiscard]] float PercentToDistance(double percent) const { return WorldSpline().PercentToDistance(percent); }
  [[nodiscard]] double DistanceToPercent(float distance) const { return WorldSpline().DistanceToPercent(distance); }
  [[nodiscard]] double Travel(double from, float distance, SplineDirection direction = SplineDirection::Forward) const {
    return WorldSpline().Travel(from, distance, direction);
  }

 private:
  mutable Spline world_;
  mutable bool built_ = false;
  mutable std::uint32_t builtRevision_ = 0;
  mutable Matrix4x4 builtMatrix_;
};

}  // namespace engine
