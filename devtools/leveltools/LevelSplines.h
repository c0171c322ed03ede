#pragma once
// The splines of a level segment as scene objects, so the level-editing components work on the paths the game
// drives: a root named after the segment with one Linear spline child per polyline ("Profile", "Bridge_<i>"
// for each bridge deck, "SkipPath_<i>" for each skip path). A segment's (z, y) point is the spline point
// (0, y, z) in the root's space.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/spline/SplineComputer.h"
#include "game/levels/LevelSegmentData.h"

namespace crag {

struct LevelSplines {
  engine::GameObject* root = nullptr;
  engine::SplineComputer* profile = nullptr;
  std::vector<engine::SplineComputer*> decks;
  std::vector<engine::SplineComputer*> skipPaths;
};

[[nodiscard]] std::vector<engine::SplinePoint> ToSplinePoints(const std::vector<engine::Vector2>& polyline);
[[nodiscard]] std::vector<engine::Vector2> ToPolyline(const std::vector<engine::SplinePoint>& points);

// Builds the objects in the current world, under `parent` when given; the splines keep their points in the
// root's space, so moving the root moves the paths.
[[nodiscard]] LevelSplines BuildLevelSplines(const LevelSegmentData& data, engine::Transform* parent = nullptr);

struct ReductionReport {
  std::string spline;      // "Profile", "Bridge_0", ...
  int pointsBefore = 0;
  int pointsAfter = 0;
  float worstDistance = 0.f;  // of a dropped point from the reduced path, in the y-z plane
};

// Every polyline of `data` thinned by `tolerance` through ReducePointCount; false (nothing changed) for a
// tolerance that is negative or not a number.
bool ReduceLevel(LevelSegmentData& data, float tolerance, std::vector<ReductionReport>& report);

// Greatest distance in the y-z plane of any point of `original` from the polyline `reduced` (both running
// forward along z): how far the reduced path strays from what it replaced.
[[nodiscard]] float WorstDeviation(const std::vector<engine::Vector2>& original,
                                   const std::vector<engine::Vector2>& reduced);

// The ground paths of `segments` joined end to end as the level manager chains them (each segment's start on
// the previous one's end), merged by MergeChildSplines into one world-space path. Empty for no segments.
[[nodiscard]] std::vector<engine::SplinePoint> MergeLevelPaths(const std::vector<LevelSegmentData>& segments);

}  // namespace crag
