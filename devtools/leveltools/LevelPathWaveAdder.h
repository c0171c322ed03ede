#pragma once
// A marker for a stretch of a level spline given as a percent range (x start, y end). ReBuild records the
// stretch's size (the spline's length times the range's width, negative for a reversed range) and moves the
// marker to the spline at the middle of the range in percent. Its gizmos are two white spheres at the ends of
// the range and lines along the control polygon from the start to the control point at or before the end.
// Nothing happens at run time. Without a spline, ReBuild and the gizmos do nothing.

#include "devtools/leveltools/Gizmos.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/spline/SplineComputer.h"

namespace crag {

class LevelPathWaveAdder : public engine::Behaviour {
 public:
  static constexpr float SphereRadius = 0.6f;

  // When the marker is loaded and whenever one of its values changes.
  void ReBuild();
  void DrawGizmos(Gizmos& gizmos) const;

  engine::Ref<engine::SplineComputer> _splineComputer;
  engine::Vector2 positionOnSpline{};  // x start percent, y end percent
  float waveLength = 0.f;              // read by the level-shaping tools, not here
  float size = 0.f;
};

}  // namespace crag
