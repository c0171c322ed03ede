/*
 * Checks how a trail gathers and loses points as its object moves, and how a line becomes
 * camera-facing geometry. The trail tests move the object and then run a frame, since points are
 * added during frames. Index 0 is the oldest point and the last index the newest.
 */
#include <gtest/gtest.h>

#include "engine/render/DynamicGeometry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

class TrailTest : public crag::testing::EngineTest {
 protected:
  TrailRenderer* MakeTrail() {
    GameObject* go = world().CreateGameObject("wheel");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 1.f;
    trail->minVertexDistance = 0.5f;
    return trail;
  }
};

TEST_F(TrailTest, AddsPointsByDistanceAndDropsOldOnes) {
  TrailRenderer* trail = MakeTrail();
  Frames(1);
  EXPECT_EQ(trail->positionCount(), 1);
  trail->transform()->SetPosition({0.f, 0.f, 0.2f});
  Frames(1);
  EXPECT_EQ(trail->positionCount(), 1) << "moved less than minVertexDistance";
  // The point at z = 0 is still the last one, as the 0.2 step added none. Five steps of 1 then
  // each pass the 0.5 minimum, which makes 6 points.
  for (int i = 1; i <= 5; ++i) {
    trail->transform()->SetPosition({0.f, 0.f, static_cast<float>(i)});
    Frames(1);
  }
  EXPECT_EQ(trail->positionCount(), 6);
  EXPECT_EQ(trail->GetPoint(5).position, (Vector3{0.f, 0.f, 5.f}));
  Seconds(1.2);
  EXPECT_EQ(trail->positionCount(), 1) << "only the point where the object stands stays";
  // The remaining point is a recent one and not the first, which was born near time 0 and has
  // expired.
  EXPECT_GT(trail->GetPoint(0).birthTime, 1.f);
  trail->emitting = false;
  Seconds(1.2);
  EXPECT_EQ(trail->positionCount(), 0) << "every point outlived `time`";
}

TEST_F(TrailTest, AFullRingDropsTheOldestAndStopsEmittingOnRequest) {
  TrailRenderer* trail = MakeTrail();
  trail->maxPoints = 4;
  for (int i = 0; i < 10; ++i) {
    trail->transform()->SetPosition({0.f, 0.f, static_cast<float>(i)});
    Frames(1);
  }
  ASSERT_EQ(trail->positionCount(), 4);
  // Ten points at z = 0 to 9 pass through a ring of 4, which leaves 6, 7, 8 and 9.
  EXPECT_EQ(trail->GetPoint(0).position.z, 6.f);
  EXPECT_EQ(trail->GetPoint(3).position.z, 9.f);
  trail->emitting = false;
  trail->transform()->SetPosition({0.f, 0.f, 20.f});
  Frames(1);
  // The jump to z = 20 is far beyond the minimum distance, but no point is added while emitting is
  // false.
  EXPECT_EQ(trail->GetPoint(3).position.z, 9.f);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  GameObject* copy = world().Instantiate(*trail->gameObject());
  EXPECT_EQ(copy->GetComponent<TrailRenderer>()->maxPoints, 4);
}

TEST_F(TrailTest, RibbonsFaceTheCameraWithTheirWidths) {
  GameObject* go = world().CreateGameObject("line");
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {0, 0, 2}, {0, 0, 4}});
  line->startWidth = 1.f;
  line->endWidth = 0.f;
  const BillboardBasis basis{{10.f, 0.f, 2.f}, {0.f, 0.f, 1.f}, {0.f, 1.f, 0.f}};  // a camera at +x
  std::vector<DynamicVertex> out;
  // Three points make two segments, and each segment gets its own 4 vertices, 8 in all. Vertices 0
  // and 1 are the two edges at the start, 6 and 7 those at the end.
  EXPECT_EQ(DynamicGeometry::AppendLine(*line, basis, Color::white(), out), 2);
  ASSERT_EQ(out.size(), 8u);
  // Seen from +x the ribbon spreads along y: its full width at the start, none at the end.
  EXPECT_NEAR(std::abs(out[1].position.y - out[0].position.y), 1.f, 1e-5f);
  EXPECT_NEAR(out[0].position.x, 0.f, 1e-5f);
  EXPECT_NEAR(std::abs(out[6].position.y - out[7].position.y), 0.f, 1e-5f);
  line->SetPositionCount(1);
  // AppendLine adds to the vector, so it is emptied first. One point has no segment and gives 0.
  out.clear();
  EXPECT_EQ(DynamicGeometry::AppendLine(*line, basis, Color::white(), out), 0);
}

}  // namespace
}  // namespace engine
