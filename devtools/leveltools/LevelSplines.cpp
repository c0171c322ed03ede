/*
 * Moves level data between flat 2D polylines and spline components, so that the spline tools can
 * work on it. ReduceLevel builds temporary splines, thins each one, writes the points back into
 * the data and reports the loss. MergeLevelPaths lays segments end to end under a temporary parent
 * and returns one joined list of points. Both destroy their temporary objects before returning.
 */
#include "devtools/leveltools/LevelSplines.h"

#include <algorithm>
#include <cmath>

#include "devtools/leveltools/MergeChildSplines.h"
#include "devtools/leveltools/ReducePointCount.h"
#include "devtools/leveltools/SplineWorldPoints.h"
#include "engine/core/World.h"

namespace crag {
namespace {

engine::SplineComputer* AddPolyline(const std::string& name, engine::Transform* parent,
                                    const std::vector<engine::Vector2>& polyline) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* spline = go->AddComponent<engine::SplineComputer>();
  // The points are relative to the object, so moving the object moves the whole path;
  // MergeLevelPaths relies on the same setting.
  spline->space = engine::SplineSpace::Local;
  spline->spline = engine::Spline(engine::SplineType::Linear, ToSplinePoints(polyline));
  return spline;
}

void Reduce(engine::SplineComputer* spline, float tolerance, std::vector<engine::Vector2>& polyline,
            std::vector<ReductionReport>& report) {
  auto* reducer = spline->gameObject()->AddComponent<ReducePointCount>();
  reducer->splineComputer = spline;
  reducer->reductionFactor = tolerance;
  reducer->ReducePoints();
  std::vector<engine::Vector2> reduced = ToPolyline(spline->spline.points());
  // The report compares old and new points, so it has to be filled before the polyline is
  // overwritten below.
  report.push_back({spline->gameObject()->name(), static_cast<int>(polyline.size()), static_cast<int>(reduced.size()),
                    WorstDeviation(polyline, reduced)});
  polyline = std::move(reduced);
}

}  // namespace

// A level's x runs along the world's z axis and its y stays y, with world x at 0: (3, 2) becomes
// (0, 2, 3). ToPolyline is the inverse and drops world x.
std::vector<engine::SplinePoint> ToSplinePoints(const std::vector<engine::Vector2>& polyline) {
  std::vector<engine::SplinePoint> points;
  points.reserve(polyline.size());
  for (engine::Vector2 p : polyline) points.emplace_back(engine::Vector3(0.f, p.y, p.x));
  return points;
}

std::vector<engine::Vector2> ToPolyline(const std::vector<engine::SplinePoint>& points) {
  std::vector<engine::Vector2> polyline;
  polyline.reserve(points.size());
  for (const engine::SplinePoint& p : points) polyline.push_back({p.position.z, p.position.y});
  return polyline;
}

LevelSplines BuildLevelSplines(const LevelSegmentData& data, engine::Transform* parent) {
  LevelSplines splines;
  splines.root = engine::GameObject::Create(data.name, parent);
  engine::Transform* root = splines.root->transform();
  splines.profile = AddPolyline("Profile", root, data.profile);
  // Decks and skip paths keep the order of the data, so index i in either list belongs to bridge
  // or zone i. ReduceLevel depends on this when it writes points back.
  for (std::size_t i = 0; i < data.bridges.size(); ++i) {
    splines.decks.push_back(AddPolyline("Bridge_" + std::to_string(i), root, data.bridges[i].deck));
  }
  for (std::size_t i = 0; i < data.skipZones.size(); ++i) {
    splines.skipPaths.push_back(AddPolyline("SkipPath_" + std::to_string(i), root, data.skipZones[i].path));
  }
  return splines;
}

bool ReduceLevel(LevelSegmentData& data, float tolerance, std::vector<ReductionReport>& report) {
  // Refused before anything is built, so a bad tolerance leaves both the data and the report
  // untouched.
  if (!ReducePointCount::AcceptsTolerance(tolerance)) return false;
  const LevelSplines splines = BuildLevelSplines(data);
  Reduce(splines.profile, tolerance, data.profile, report);
  for (std::size_t i = 0; i < splines.decks.size(); ++i) Reduce(splines.decks[i], tolerance, data.bridges[i].deck, report);
  for (std::size_t i = 0; i < splines.skipPaths.size(); ++i) {
    Reduce(splines.skipPaths[i], tolerance, data.skipZones[i].path, report);
  }
  engine::World::Current().Destroy(splines.root);
  return true;
}

// Finds the largest distance from an original point to the reduced line that covers its x. Both
// polylines must run in ascending x, because the span only moves forward. With fewer than two
// reduced points there is no line to measure against: the result is infinity, or 0 if the original
// is empty too.
float WorstDeviation(const std::vector<engine::Vector2>& original, const std::vector<engine::Vector2>& reduced) {
  float worst = 0.f;
  if (reduced.size() < 2) return original.empty() ? 0.f : INFINITY;
  std::size_t span = 0;
  // With reduced points at x 0, 10 and 20, a point at x 10 already uses the second span. A point
  // at 25 stays on that last span, because the bound keeps span + 1 a valid index.
  for (engine::Vector2 p : original) {
    while (span + 2 < reduced.size() && reduced[span + 1].x <= p.x) ++span;
    const engine::Vector2 a = reduced[span];
    const engine::Vector2 b = reduced[span + 1];
    const float d = ReducePointCount::DistanceToLine({0.f, a.y, a.x}, {0.f, b.y, b.x}, {0.f, p.y, p.x});
    worst = std::max(worst, d);
  }
  return worst;
}

std::vector<engine::SplinePoint> MergeLevelPaths(const std::vector<LevelSegmentData>& segments) {
  if (segments.empty()) return {};
  engine::GameObject* stage = engine::GameObject::Create("Stage");
  engine::Vector2 at{};
  for (const LevelSegmentData& segment : segments) {
    engine::GameObject* child = engine::GameObject::Create(segment.name, stage->transform());
    // Shifts the segment so that its start lands on the end of the one before. If that end is
    // (100, 5) and this segment starts at (10, 2), the child sits at z 90, y 3, and its start
    // comes out at z 100, y 5.
    child->transform()->SetLocalPosition({0.f, at.y - segment.start.y, at.x - segment.start.x});
    auto* spline = child->AddComponent<engine::SplineComputer>();
    spline->space = engine::SplineSpace::Local;
    spline->spline = engine::Spline(engine::SplineType::Linear, ToSplinePoints(segment.profile));
    // Advances by the segment's own extent, so segments need not share an origin.
    at += segment.end - segment.start;
  }
  auto* merge = stage->AddComponent<MergeChildSplines>();
  std::vector<engine::SplinePoint> merged;
  // World points include each child's offset and are copied out before the stage is destroyed. If
  // the merge fails, the result stays empty.
  if (merge->CreateMergedSpline()) merged = GetWorldPoints(*merge->splineComputer.get());
  engine::World::Current().Destroy(stage);
  return merged;
}

}  // namespace crag
