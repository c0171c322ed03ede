#pragma once
// Control points of a spline component read and written in world space, whatever space the spline keeps them
// in, and the percent bookkeeping of its control points (percent runs evenly per segment).

#include <vector>

#include "engine/spline/SplineComputer.h"

namespace crag {

// A copy of the spline's control points in world space.
[[nodiscard]] std::vector<engine::SplinePoint> GetWorldPoints(const engine::SplineComputer& spline);
// Replaces every control point; in Local space the points are taken into the object's space first.
void SetWorldPoints(engine::SplineComputer& spline, std::vector<engine::SplinePoint> points);

// The percent at which control point `index` sits.
[[nodiscard]] double PointPercent(const engine::SplineComputer& spline, int index);
// The index of the control point at or before `percent` (walking forward), clamped to the points.
[[nodiscard]] int PointIndexAtOrBefore(const engine::SplineComputer& spline, double percent);
// Control point `index` in world space.
[[nodiscard]] engine::Vector3 WorldPointPosition(const engine::SplineComputer& spline, int index);

}  // namespace crag
