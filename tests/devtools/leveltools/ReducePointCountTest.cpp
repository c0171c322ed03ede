/*
 * Tests the thinning of spline points from the inside out: static functions on hand-made points,
 * then the component that rewrites a spline in a world, then ReduceLevel on the level files. A
 * span splits at the point farthest from its chord when that distance exceeds the tolerance, and
 * distance is measured in y and z alone. The world-space test takes Reduce itself as the yardstick
 * for the component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "devtools/leveltools/LevelSplines.h"
#include "devtools/leveltools/ReducePointCount.h"
#include "devtools/leveltools/SplineWorldPoints.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/math/Quaternion.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using engine::SplinePoint;
using engine::Vector3;

std::vector<SplinePoint> Points(const std::vector<Vector3>& positions) {
  std::vector<SplinePoint> points;
  for (Vector3 p : positions) points.emplace_back(p);
  return points;
}

std::vector<Vector3> Positions(const std::vector<SplinePoint>& points) {
  std::vector<Vector3> positions;
  for (const SplinePoint& p : points) positions.push_back(p.position);
  return positions;
}

struct ThreePointCase {
  const char* name;
  Vector3 middle;
  float tolerance;
  bool middleSurvives;
};

TEST(ReducePointCount, ThreePointsKeepTheMiddleOnlyBeyondTheTolerance) {
  // Outer points (0, 0, 0) and (0, 0, 10): the chord runs along z at height 0.
  const ThreePointCase cases[] = {
      {"on the chord", {0.f, 0.f, 5.f}, 0.5f, false},
      {"exactly the tolerance away", {0.f, 0.5f, 5.f}, 0.5f, false},
      {"a little farther", {0.f, 0.5001f, 5.f}, 0.5f, true},
      {"off only in x", {1000.f, 0.f, 5.f}, 0.5f, false},
      {"tolerance 0, on the line", {3.f, 0.f, 7.f}, 0.f, false},
      {"tolerance 0, barely off", {0.f, 0.001f, 7.f}, 0.f, true},
      {"beyond the chord's end, on its line", {0.f, 0.f, 20.f}, 0.5f, false},
  };
  // Both end points survive in each row, so the size tells whether the middle did. A distance
  // equal to the tolerance is close enough to drop: 0.5 goes, 0.5001 stays. The last row measures
  // 0 because the chord counts as an endless line.
  for (const ThreePointCase& c : cases) {
    const auto kept = ReducePointCount::Reduce(Points({{0.f, 0.f, 0.f}, c.middle, {0.f, 0.f, 10.f}}), c.tolerance);
    EXPECT_EQ(kept.size(), c.middleSurvives ? 3u : 2u) << c.name;
  }
}

TEST(ReducePointCount, SplitPointChoice) {
  // Two interior points equally far from the chord: the lower index splits first.
  std::vector<int> keep;
  // Both interior points are kept in the end: after a split at 1, point 2 still lies 2/sqrt(10),
  // about 0.63, from the chord between 1 and 3. The front of the list is therefore what shows the
  // order.
  ReducePointCount::ReduceSpan(Points({{0, 0, 0}, {0, 1, 1}, {0, 1, 3}, {0, 0, 4}}), 0, 3, 0.5f, keep);
  ASSERT_FALSE(keep.empty());
  EXPECT_EQ(keep.front(), 1);

  // End points that coincide in y-z: a point on that spot is NaN away and never chosen; the first point off it
  // is infinitely far and splits.
  keep.clear();
  // Points 2 and 3 are both infinitely far. Infinity is not greater than infinity, so the earlier
  // one stands, and NaN loses any comparison.
  ReducePointCount::ReduceSpan(Points({{0, 0, 0}, {5, 0, 0}, {0, 1, 1}, {0, 2, 2}, {9, 0, 0}}), 0, 4, 0.5f, keep);
  ASSERT_FALSE(keep.empty());
  EXPECT_EQ(keep.front(), 2);
  EXPECT_TRUE(std::isnan(ReducePointCount::DistanceToLine({0, 0, 0}, {0, 0, 0}, {0, 0, 0})));
  EXPECT_EQ(ReducePointCount::DistanceToLine({0, 0, 0}, {0, 0, 0}, {0, 1, 0}), std::numeric_limits<float>::infinity());
}

TEST(ReducePointCount, SurvivorsKeepEveryFieldAndTheirOrder) {
  std::vector<SplinePoint> points = Points({{0, 0, 0}, {0, 3, 1}, {0, 0.1f, 2}, {0, -2, 3}, {0, 0, 4}});
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i].normal = {0.f, 0.f, static_cast<float>(i + 1)};
    points[i].size = 0.25f * static_cast<float>(i + 1);
    points[i].tangent = {1.f, static_cast<float>(i), 2.f};
    points[i].tangent2 = {3.f, 4.f, static_cast<float>(i)};
  }
  // Point 1 (height 3) splits first, then point 3, about 2.1 from the chord 1-4. Point 2 is then
  // measured against the chord 1-3 and lies about 0.15 away, under 0.5, so it goes.
  const auto kept = ReducePointCount::Reduce(points, 0.5f);
  ASSERT_EQ(kept.size(), 4u);  // the near-flat point 2 goes
  const std::size_t survivors[] = {0, 1, 3, 4};
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const SplinePoint& want = points[survivors[k]];
    EXPECT_EQ(kept[k].position, want.position);
    EXPECT_EQ(kept[k].normal, want.normal);
    EXPECT_EQ(kept[k].size, want.size);
    EXPECT_EQ(kept[k].tangent, want.tangent);
    EXPECT_EQ(kept[k].tangent2, want.tangent2);
  }
}

TEST(ReducePointCount, LongZigZagKeepsEveryCornerWithoutDeepStack) {
  // Every corner of a zig-zag lies far from every chord, so the splitting goes as deep as the path is long.
  std::vector<SplinePoint> points;
  constexpr int count = 20'000;
  // Each inner corner lies 2 from the line through its two neighbours, four times the tolerance.
  for (int i = 0; i < count; ++i) points.emplace_back(Vector3(0.f, i % 2 ? 1.f : -1.f, static_cast<float>(i)));
  const auto kept = ReducePointCount::Reduce(points, 0.5f);
  EXPECT_EQ(kept.size(), static_cast<std::size_t>(count));
}

class ReducePointCountComponent : public crag::testing::EngineTest {};

TEST_F(ReducePointCountComponent, RefusesANegativeToleranceAndLeavesTheSpline) {
  engine::GameObject* go = world().CreateGameObject("Level");
  auto* spline = go->AddComponent<engine::SplineComputer>();
  // The middle point is on the chord, so an accepted tolerance would drop it; a count of 3 proves
  // that nothing ran.
  spline->spline.SetPoints(Points({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}));
  auto* reducer = go->AddComponent<ReducePointCount>();
  reducer->splineComputer = spline;
  // NaN needs its own row because NaN < 0 is false, so a plain sign check would let it through.
  for (float bad : {-0.5f, std::numeric_limits<float>::quiet_NaN()}) {
    reducer->reductionFactor = bad;
    log().Clear();
    EXPECT_FALSE(reducer->ReducePoints());
    EXPECT_EQ(spline->spline.PointCount(), 3);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
  }
  // The span splitter itself also ends on a negative tolerance.
  std::vector<int> keep;
  ReducePointCount::ReduceSpan(spline->spline.points(), 0, 2, -1.f, keep);
  EXPECT_TRUE(keep.empty());
}

TEST_F(ReducePointCountComponent, WorksInWorldSpaceUnderAMovedTurnedScaledObject) {
  engine::GameObject* go = world().CreateGameObject("Level");
  go->transform()->SetPosition({3.f, 2.f, -5.f});
  go->transform()->SetRotation(engine::Quaternion::Euler(0.f, 90.f, 0.f));
  go->transform()->SetLocalScale({2.f, 2.f, 2.f});
  auto* spline = go->AddComponent<engine::SplineComputer>();
  spline->space = engine::SplineSpace::Local;
  // The turn lays this path along world z, where the distance can see it. The scale matters too:
  // point 1 lies about 0.72 from the world chord 0-2 and survives 0.5, but at scale 1 it would be
  // about 0.36 away and go.
  spline->spline.SetPoints(Points({{0, 0, 0}, {1, 0.1f, 0}, {2, 1, 0}, {3, 0, 0}, {4, 0, 0}}));
  const std::vector<SplinePoint> before = GetWorldPoints(*spline);
  auto* reducer = go->AddComponent<ReducePointCount>();
  reducer->splineComputer = spline;
  reducer->reductionFactor = 0.5f;
  ASSERT_TRUE(reducer->ReducePoints());
  // The result is read back through the object's transform, so rounding allows near equality, not
  // exact equality.
  const std::vector<Vector3> expected = Positions(ReducePointCount::Reduce(before, 0.5f));
  const std::vector<Vector3> after = Positions(GetWorldPoints(*spline));
  ASSERT_EQ(after.size(), expected.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_LT(Vector3::Distance(after[i], expected[i]), 1e-4f) << i;
}

TEST_F(ReducePointCountComponent, ThinsEveryRealLevelWithinItsTolerance) {
  constexpr float tolerance = 0.05f;
  int levels = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(CRAG_ASSET_DIR) / "levels")) {
    const std::optional<engine::Json> json = engine::ReadJsonFile(entry.path());
    ASSERT_TRUE(json) << entry.path();
    LevelSegmentData data;
    json->get_to(data);
    const LevelSegmentData original = data;
    std::vector<ReductionReport> report;
    ASSERT_TRUE(ReduceLevel(data, tolerance, report)) << entry.path();
    EXPECT_EQ(data.Validate(), "") << entry.path();
    EXPECT_LT(data.profile.size(), original.profile.size()) << entry.path();
    EXPECT_EQ(data.profile.front(), original.profile.front());
    EXPECT_EQ(data.profile.back(), original.profile.back());
    EXPECT_LE(WorstDeviation(original.profile, data.profile), tolerance + 1e-5f) << entry.path();
    // Bridges are paired by index, so the reduction has to keep their order.
    for (std::size_t b = 0; b < data.bridges.size(); ++b) {
      EXPECT_LE(WorstDeviation(original.bridges[b].deck, data.bridges[b].deck), tolerance + 1e-5f) << entry.path();
    }
    for (const ReductionReport& r : report) EXPECT_LE(r.worstDistance, tolerance + 1e-5f) << r.spline;
    ++levels;
  }
  // An empty folder would otherwise pass without checking a single level.
  EXPECT_GT(levels, 0);
}

}  // namespace
}  // namespace crag
