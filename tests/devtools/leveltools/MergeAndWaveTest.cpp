/*
 * Checks how splines are joined into one path and how a wave marker is placed along a spline.
 * Small hand-made splines give positions that can be worked out by hand, and two shipped levels
 * cover joining real profiles. Merged points are compared in world space, so the objects'
 * transforms are part of what is tested. Both components are also run with nothing to work on,
 * where they must leave existing values alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devtools/leveltools/LevelPathWaveAdder.h"
#include "devtools/leveltools/LevelSplines.h"
#include "devtools/leveltools/MergeChildSplines.h"
#include "devtools/leveltools/SplineWorldPoints.h"
#include "engine/io/Json.h"
#include "engine/math/Quaternion.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using engine::SplinePoint;
using engine::Vector3;

class MergeAndWave : public crag::testing::EngineTest {
 protected:
  // Points are stored in the object's local space, so moving, turning or scaling the object or its
  // parent moves their world positions. The component belongs to the object; the returned pointer
  // is only borrowed.
  engine::SplineComputer* SplineOn(engine::GameObject* go, const std::vector<Vector3>& local) {
    auto* spline = go->AddComponent<engine::SplineComputer>();
    spline->space = engine::SplineSpace::Local;
    std::vector<SplinePoint> points;
    for (Vector3 p : local) points.emplace_back(p);
    spline->spline = engine::Spline(engine::SplineType::Linear, points);
    return spline;
  }
  // The tolerance is an absolute distance, which leaves room for float rounding in the transforms.
  static void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_LT(Vector3::Distance(a, b), 1e-4f) << what << " (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                              << ", " << b.y << ", " << b.z << ")";
  }
};

TEST_F(MergeAndWave, MergeJoinsDirectChildrenInWorldSpace) {
  engine::GameObject* parent = world().CreateGameObject("Stage");
  // Position, rotation and uneven scale are all set, so a merge that skipped or doubled any part
  // of the parent's transform would miss the expected points.
  parent->transform()->SetPosition({1.f, 2.f, 3.f});
  parent->transform()->SetRotation(engine::Quaternion::Euler(0.f, 30.f, 10.f));
  parent->transform()->SetLocalScale({2.f, 1.f, 0.5f});
  engine::GameObject* a = world().CreateGameObject("A", parent->transform());
  engine::GameObject* b = world().CreateGameObject("B", parent->transform());
  // A ends at local z 10 and B begins at its own origin, so this offset makes the two meet.
  b->transform()->SetLocalPosition({0.f, 0.f, 10.f});
  engine::GameObject* grandchild = world().CreateGameObject("Deep", b->transform());
  SplineOn(a, {{0, 0, 0}, {0, 1, 5}, {0, 0, 10}});
  SplineOn(b, {{0, 0, 0}, {0, 2, 5}});
  SplineOn(grandchild, {{0, 9, 9}});
  // A child without a spline has to be passed over without failing the merge.
  world().CreateGameObject("NoSpline", parent->transform());

  auto* merge = parent->AddComponent<MergeChildSplines>();
  ASSERT_TRUE(merge->CreateMergedSpline());
  ASSERT_TRUE(merge->splineComputer);
  // The expected path is A's world points followed by B's, in child order: 3 + 2 = 5. Including
  // the grandchild would make 6.
  std::vector<SplinePoint> expected = GetWorldPoints(*a->GetComponent<engine::SplineComputer>());
  for (const SplinePoint& p : GetWorldPoints(*b->GetComponent<engine::SplineComputer>())) expected.push_back(p);
  const std::vector<SplinePoint> merged = GetWorldPoints(*merge->splineComputer.get());
  ASSERT_EQ(merged.size(), 5u);  // the grandchild's point stays out; the shared join is there twice
  for (std::size_t i = 0; i < merged.size(); ++i) ExpectNear(merged[i].position, expected[i].position, "merged point");
  ExpectNear(merged[2].position, merged[3].position, "the join");
  EXPECT_EQ(merge->splineComputer->spline.type(), engine::SplineType::Linear);
}

// When there is nothing to merge, the call returns false with one error line, and the parent's own
// two points survive instead of being replaced by an empty spline.
TEST_F(MergeAndWave, MergeOfNoChildSplinesKeepsTheAuthoredSpline) {
  engine::GameObject* parent = world().CreateGameObject("Stage");
  SplineOn(parent, {{0, 0, 0}, {0, 1, 1}});
  world().CreateGameObject("Empty", parent->transform());
  auto* merge = parent->AddComponent<MergeChildSplines>();
  EXPECT_FALSE(merge->CreateMergedSpline());
  EXPECT_EQ(parent->GetComponent<engine::SplineComputer>()->spline.PointCount(), 2);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
}

TEST_F(MergeAndWave, RealLevelsChainEndToEnd) {
  std::vector<LevelSegmentData> levels;
  for (const char* name : {"Default_0_RollingHills", "Default_2_Jumps"}) {
    const auto json = engine::ReadJsonFile(std::filesystem::path(CRAG_ASSET_DIR) / "levels" / (std::string(name) + ".json"));
    ASSERT_TRUE(json);
    levels.push_back(json->get<LevelSegmentData>());
  }
  const std::vector<SplinePoint> path = MergeLevelPaths(levels);
  ASSERT_EQ(path.size(), levels[0].profile.size() + levels[1].profile.size());
  // Index of the second level's first point; the one before it is the first level's last, and both
  // must be in the same place.
  const std::size_t join = levels[0].profile.size();
  ExpectNear(path[join - 1].position, path[join].position, "the second segment starts on the first one's end");
  // The merged path begins at the origin, so the first level ends at end - start, and the second
  // is shifted to start there. With a first level from (2, 1) to (12, 4) and a second starting at
  // (3, 3), the offset is (7, 0), which puts that start at (10, 3).
  const engine::Vector2 offset = levels[0].end - levels[0].start - levels[1].start;
  const engine::Vector2 last = levels[1].profile.back() + offset;
  // Profile x becomes world z and profile y stays y; the path lies in the plane x = 0.
  ExpectNear(path.back().position, {0.f, last.y, last.x}, "the last point");
  EXPECT_TRUE(MergeLevelPaths({}).empty());
}

// One placement of the marker, with start and end as fractions of the spline from 0 to 1, and the
// outcome expected from it.
struct WaveCase {
  const char* name;
  float start;
  float end;
  float size;              // times the spline's length
  std::vector<int> lineEnds;  // control point each line ends on; -1: the end percent's position
};

TEST_F(MergeAndWave, WaveMarkerSizePlaceAndGizmos) {
  // Five points 10 apart along z: point i sits at percent i / 4.
  engine::GameObject* level = world().CreateGameObject("Level");
  engine::SplineComputer* spline = SplineOn(level, {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}, {0, 0, 40}});
  // Lines end only on control points strictly after the start. From 0.1 to 0.6 is z 4 to 24, which
  // passes points 1 and 2 and draws nothing from z 20 on to 24. From 0.3 to 0.45 is z 12 to 18,
  // with no point between. Starting at 0.25 is on point 1 itself, so the first line goes to point
  // 2. A reversed range draws no lines, even with point 2 inside it.
  const WaveCase cases[] = {
      {"equal percents", 0.5f, 0.5f, 0.f, {}},
      {"reversed", 0.75f, 0.25f, -0.5f, {}},
      {"end between two points", 0.1f, 0.6f, 0.5f, {1, 2}},
      {"both between the same two points", 0.3f, 0.45f, 0.15f, {}},
      {"on points", 0.25f, 1.f, 0.75f, {2, 3, 4}},
  };
  for (const WaveCase& c : cases) {
    auto* marker = world().CreateGameObject(c.name)->AddComponent<LevelPathWaveAdder>();
    marker->_splineComputer = spline;
    marker->positionOnSpline = {c.start, c.end};
    marker->ReBuild();
    // The size is signed: the reversed case gives -0.5 * 40 = -20.
    EXPECT_NEAR(marker->size, c.size * 40.f, 1e-3f) << c.name;
    // The marker sits midway between the two percents: 0.1 and 0.6 give 0.35, which is z 14.
    // Reversing the range does not alter this point.
    ExpectNear(marker->transform()->position(), spline->EvaluatePosition((c.start + c.end) * 0.5), c.name);
    Gizmos gizmos;
    marker->DrawGizmos(gizmos);
    // Both end spheres are drawn even when there are no lines, in start, end order; for equal
    // percents they coincide.
    ASSERT_EQ(gizmos.spheres.size(), 2u) << c.name;
    ExpectNear(gizmos.spheres[0].center, spline->EvaluatePosition(c.start), c.name);
    ExpectNear(gizmos.spheres[1].center, spline->EvaluatePosition(c.end), c.name);
    EXPECT_EQ(gizmos.spheres[0].radius, 0.6f);
    EXPECT_EQ(gizmos.spheres[0].color, engine::Color::white());
    ASSERT_EQ(gizmos.lines.size(), c.lineEnds.size()) << c.name;
    for (std::size_t i = 0; i < c.lineEnds.size(); ++i) {
      ExpectNear(gizmos.lines[i].to, WorldPointPosition(*spline, c.lineEnds[i]), c.name);
    }
    if (!gizmos.lines.empty()) ExpectNear(gizmos.lines[0].from, spline->EvaluatePosition(c.start), c.name);
  }
}

// Size and position start at distinctive values, so a rebuild that reset them to zero would be
// noticed. Drawing without a spline must add no shapes.
TEST_F(MergeAndWave, WaveMarkerWithoutASplineDoesNothing) {
  auto* marker = world().CreateGameObject("Marker")->AddComponent<LevelPathWaveAdder>();
  marker->transform()->SetPosition({1.f, 2.f, 3.f});
  marker->positionOnSpline = {0.2f, 0.4f};
  marker->size = 7.f;
  marker->ReBuild();
  Gizmos gizmos;
  marker->DrawGizmos(gizmos);
  EXPECT_EQ(marker->size, 7.f);
  EXPECT_EQ(marker->transform()->position(), Vector3(1.f, 2.f, 3.f));
  EXPECT_TRUE(gizmos.spheres.empty());
  EXPECT_TRUE(gizmos.lines.empty());
}

}  // namespace
}  // namespace crag
