/*
 * Checks two scenery components on their own: one sinks an object according to its x position, the
 * other spins it about an axis. Each test places a bare object in the test world, adds the
 * component, runs frames and reads the transform back.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/parallax/PlaceToMeshBelowAmerican.h"
#include "game/parallax/RotateScript.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class SceneryMoversTest : public testing::EngineTest {};

struct PlacementCase {
  float x;
  float expectedDrop;  // below the start height, with a linear curve and the default range and depth
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << "x " << c.x; }

class PlacementTest : public testing::EngineTest, public ::testing::WithParamInterface<PlacementCase> {};

// At x = -4400, halfway along the range, the drop is 1000 and y ends at -990. Positions outside
// the range take the value of the nearer end: 500 sinks like 0, and -9999 like -8800.
TEST_P(PlacementTest, SinksByTheCurveReadFromTheFarEnd) {
  const PlacementCase c = GetParam();
  engine::GameObject* go = world().CreateGameObject("Mesa");
  go->transform()->SetPosition({c.x, 10.f, 5.f});
  go->AddComponent<PlaceToMeshBelowAmerican>();
  Frames(1);
  const engine::Vector3 p = go->transform()->position();
  EXPECT_NEAR(p.y, 10.f - c.expectedDrop, 1e-2f);
  EXPECT_FLOAT_EQ(p.x, c.x);
  EXPECT_FLOAT_EQ(p.z, 5.f);
}

// t = clamp01((x + 8800) / 8800), b = 1 - t, y = start + (1 - b) x -2000 = start - 2000 t.
INSTANTIATE_TEST_SUITE_P(Cases, PlacementTest,
                         ::testing::Values(PlacementCase{-8800.f, 0.f}, PlacementCase{-4400.f, 1000.f},
                                           PlacementCase{0.f, 2000.f}, PlacementCase{500.f, 2000.f},
                                           PlacementCase{-9999.f, 0.f}));

TEST_F(SceneryMoversTest, PlacementKeepsItsFirstHeightAsTheBase) {
  engine::GameObject* go = world().CreateGameObject("Mesa");
  go->transform()->SetPosition({-4400.f, 10.f, 0.f});
  go->AddComponent<PlaceToMeshBelowAmerican>();
  Frames(3);  // not sunk again every frame
  // 10 - 1000 = -990. Taking the sunk height as the base again would reach -2990 after three
  // frames.
  EXPECT_NEAR(go->transform()->position().y, -990.f, 1e-2f);
}

TEST_F(SceneryMoversTest, AnEmptyPlacementRangeDoesNotBreakThePosition) {
  engine::GameObject* go = world().CreateGameObject("Mesa");
  go->transform()->SetPosition({-5.f, 1.f, 0.f});
  auto* place = go->AddComponent<PlaceToMeshBelowAmerican>();
  // With both ends equal the range has no width to divide by; the object is expected to keep its
  // starting height.
  place->minXPosition = place->maxXPosition = 0.f;
  Frames(1);
  EXPECT_FLOAT_EQ(go->transform()->position().y, 1.f);
}

TEST_F(SceneryMoversTest, RotateScriptSpinsOnRealTimeAboutItsOwnAxis) {
  engine::GameObject* go = world().CreateGameObject("Windmill");
  go->transform()->SetLocalEulerAngles({90.f, 0.f, 0.f});
  auto* spin = go->AddComponent<RotateScript>();
  spin->rotationSpeed = 60.f;
  spin->rotationAxis = engine::Vector3::forward();
  engine::Time::SetTimeScale(0.f);  // paused: the scenery still turns
  // Thirty frames of 1/60 s are half a second, so 60 degrees per second gives the 30 degrees
  // expected below.
  Frames(30);
  // The spin is multiplied on the right, which applies it about the object's own tilted axis; the
  // other order would turn it about the parent's.
  const engine::Quaternion expected =
      engine::Quaternion::Euler(90.f, 0.f, 0.f) * engine::Quaternion::AngleAxis(30.f, engine::Vector3::forward());
  // Compared as an angle between rotations, because Euler angles are ambiguous at a pitch of 90
  // degrees.
  EXPECT_NEAR(engine::Quaternion::Angle(go->transform()->localRotation(), expected), 0.f, 0.05f);
}

}  // namespace
}  // namespace crag
