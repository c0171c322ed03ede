#pragma once
// Finds, after every LateUpdate, the point of a spline nearest to a target (within clipFrom..clipTo) and keeps
// it as result(); optionally places and turns its own object there.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineSample.h"

namespace engine {

class SplineProjector final : public Behaviour {
 public:
  SplineProjector() = default;
  SplineProjector(const SplineProjector& other)
      : Behaviour(other),
        spline(other.spline),
        projectTarget(other.projectTarget),
        clipFrom(other.clipFrom),
        clipTo(other.clipTo),
        applyPosition(other.applyPosition),
        applyRotation(other.applyRotation) {}

  Ref<SplineComputer> spline;
  Ref<Transform> projectTarget;
  double clipFrom = 0.0;
  double clipTo = 1.0;
  bool applyPosition = false;
  bool applyRotation = false;

  // Projects now; false when the spline or the target is missing (the result is kept).
  bool Project();
  [[nodiscard]] const SplineSample& result() const { return result_; }
  [[nodiscard]] double GetPercent() const { return result_.percent; }

  void LateUpdate() override { Project(); }

 private:
  SplineSample result_;
};

}  // namespace engine
