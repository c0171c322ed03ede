/*
 * Measures and marks a percent range of a spline: ReBuild stores its size and moves the marker to
 * its middle, and DrawGizmos outlines it.
 */
#include "devtools/leveltools/LevelPathWaveAdder.h"

#include "devtools/leveltools/SplineWorldPoints.h"
#include "engine/core/Transform.h"

namespace crag {

void LevelPathWaveAdder::ReBuild() {
  const engine::SplineComputer* spline = _splineComputer.get();
  if (!spline) return;
  const double start = positionOnSpline.x;
  const double end = positionOnSpline.y;
  // A 200-unit spline with the range 0.25 to 0.5 gives a size of 50, and the marker goes to 0.375.
  size = spline->Length() * static_cast<float>(end - start);
  transform()->SetPosition(spline->EvaluatePosition((start + end) * 0.5));
}

void LevelPathWaveAdder::DrawGizmos(Gizmos& gizmos) const {
  const engine::SplineComputer* spline = _splineComputer.get();
  if (!spline) return;
  const double start = positionOnSpline.x;
  const double end = positionOnSpline.y;
  gizmos.SetColor(engine::Color::white());
  gizmos.DrawSphere(spline->EvaluatePosition(start), SphereRadius);
  gizmos.DrawSphere(spline->EvaluatePosition(end), SphereRadius);
  int i = PointIndexAtOrBefore(*spline, start);
  const int last = PointIndexAtOrBefore(*spline, end);
  while (i < last) {
    // The first control point may lie before the range, so the line starts at the range's own
    // start instead. With points every 0.25 and a range of 0.3 to 0.8, the lines run from 0.3 to
    // 0.5 and from 0.5 to 0.75.
    const engine::Vector3 from =
        PointPercent(*spline, i) < start ? spline->EvaluatePosition(start) : WorldPointPosition(*spline, i);
    ++i;
    const engine::Vector3 to =
        PointPercent(*spline, i) > end ? spline->EvaluatePosition(end) : WorldPointPosition(*spline, i);
    gizmos.DrawLine(from, to);
  }
}

}  // namespace crag
