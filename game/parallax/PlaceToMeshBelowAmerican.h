#pragma once
// Sinks a scenery object by a curve of its x position (depth): between minXPosition and maxXPosition the curve,
// read from the far end, decides how much of yMultiplier it drops below the height it started at.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace crag {

class PlaceToMeshBelowAmerican : public engine::Behaviour {
 public:
  engine::AnimationCurve runtimePlacementCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
  float yMultiplier = -2000.f;
  float minXPosition = -8800.f;
  float maxXPosition = 0.f;

  // The height for the current x, from the stored start height.
  [[nodiscard]] float PlacedY(float x) const;

  void Update() override;

 private:
  engine::Vector3 startPosition;  // zero until first stored
};

}  // namespace crag
