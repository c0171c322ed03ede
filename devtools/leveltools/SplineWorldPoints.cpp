#include "devtools/leveltools/SplineWorldPoints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace crag {

std::vector<engine::SplinePoint> GetWorldPoints(const engine::SplineComputer& spline) {
  return spline.WorldSpline().points();
}

void SetWorldPoints(engine::SplineComputer& spline, std::vector<engine::SplinePoint> points) {
  const engine::Transform* t = spline.transform();
  if (spline.space == engine::SplineSpace::Local && t) {
    for (engine::SplinePoint& p : points) {
      p.position = t->InverseTransformPoint(p.position);
      p.tangent = t->InverseTransformPoint(p.tangent);
      p.tangent2 = t->InverseTransformPoint(p.tangent2);
      p.normal = t->InverseTransformDirection(p.normal);
    }
  }
  spline.spline.SetPoints(std::move(points));
}

double PointPercent(const engine::SplineComputer& spline, int index) {
  const int segments = spline.spline.SegmentCount();
  if (segments <= 0) return 0.0;
  return std::clamp(static_cast<double>(index) / segments, 0.0, 1.0);
}

int PointIndexAtOrBefore(const engine::SplineComputer& spline, double percent) {
  const int count = spline.spline.PointCount();
  const int segments = spline.spline.SegmentCount();
  if (count == 0 || segments <= 0) return 0;
  // The nudge keeps a percent computed as i / segments on point i despite rounding.
  const double at = std::floor(std::clamp(percent, 0.0, 1.0) * segments + 1e-9);
  return std::clamp(static_cast<int>(at), 0, count - 1);
}

engine::Vector3 WorldPointPosition(const engine::SplineComputer& spline, int index) {
  const std::vector<engine::SplinePoint>& points = spline.WorldSpline().points();
  if (points.empty()) return {};
  return points[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(points.size()) - 1))].position;
}

}  // namespace crag
