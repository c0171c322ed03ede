#include "devtools/leveltools/ReducePointCount.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "devtools/leveltools/SplineWorldPoints.h"
#include "engine/log/Log.h"

namespace crag {

float ReducePointCount::DistanceToLine(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p) {
  const float cross = (b.y - a.y) * (p.z - a.z) - (b.z - a.z) * (p.y - a.y);
  const float area = std::fabs(0.5f * cross);
  const float base = std::sqrt((a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
  if (base == 0.f) {
    // The chord is a single spot: a point off it is infinitely far (so it splits a loop that returns to its
    // start), a point on it is not a number (so it never does).
    const bool onSpot = p.y == a.y && p.z == a.z;
    return onSpot ? std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::infinity();
  }
  return (area / base) * 2.f;
}

void ReducePointCount::ReduceSpan(const std::vector<engine::SplinePoint>& points, int first, int last,
                                  float tolerance, std::vector<int>& keep) {
  std::vector<std::pair<int, int>> spans{{first, last}};
  while (!spans.empty()) {
    const auto [from, to] = spans.back();
    spans.pop_back();
    float greatest = 0.f;
    int farthest = 0;
    const engine::Vector3 a = points[static_cast<std::size_t>(from)].position;
    const engine::Vector3 b = points[static_cast<std::size_t>(to)].position;
    for (int i = from + 1; i < to; ++i) {
      const float d = DistanceToLine(a, b, points[static_cast<std::size_t>(i)].position);
      if (d > greatest) {  // ties keep the lower index; NaN never wins
        greatest = d;
        farthest = i;
      }
    }
    // A span without interior points never splits, so even a zero tolerance ends.
    if (!(greatest > tolerance) || farthest <= from) continue;
    keep.push_back(farthest);
    spans.emplace_back(farthest, to);    // handled after the whole left span
    spans.emplace_back(from, farthest);
  }
}

std::vector<engine::SplinePoint> ReducePointCount::Reduce(const std::vector<engine::SplinePoint>& points,
                                                          float tolerance) {
  const int n = static_cast<int>(points.size());
  if (n < 3) return points;
  std::vector<int> keep{0, n - 1};
  ReduceSpan(points, 0, n - 1, tolerance, keep);
  std::sort(keep.begin(), keep.end());
  std::vector<engine::SplinePoint> kept;
  kept.reserve(keep.size());
  for (int index : keep) kept.push_back(points[static_cast<std::size_t>(index)]);
  return kept;
}

bool ReducePointCount::AcceptsTolerance(float tolerance) {
  if (tolerance >= 0.f) return true;
  engine::Log::Error("ReducePointCount: the reduction tolerance must be zero or more, not {}; nothing was changed",
                     tolerance);
  return false;
}

bool ReducePointCount::ReducePoints() {
  engine::SplineComputer* spline = splineComputer.get();
  if (!spline || !AcceptsTolerance(reductionFactor)) return false;
  const std::vector<engine::SplinePoint> points = GetWorldPoints(*spline);
  if (points.size() < 3) return false;
  SetWorldPoints(*spline, Reduce(points, reductionFactor));
  return true;
}

}  // namespace crag
