// Scene queries: exact heights and normals on a triangle-mesh hill, masks and trigger handling, sorted
// multi-hits, a swept sphere and a sphere overlap.

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestKit.h"

namespace crag::testing {
namespace {

using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

// 300 segments over 150 m put a profile sample every 0.5 m. The fixture builds the mesh from these
// two values and the height test recomputes its segments from them, so both must use the same
// pair.
constexpr int kSegments = 300;
constexpr float kLength = 150.f;

// The terms with z/9 and 0.15 keep the slope changing along z but never across x, which is why the
// tests can expect a normal with no x part.
double Height(double z) { return 4.0 * std::sin(z / 9.0) + 0.15 * z; }
float SampleZ(int i) { return kLength * static_cast<float>(i) / kSegments; }

// The constructor builds the hill, and GoogleTest makes a new fixture object for each test, so one
// test can change the hill's layer without the next one inheriting that collider.
class RaycastTest : public PhysicsTest {
 protected:
  RaycastTest() {
    hill = StaticMesh("hill", ProfileMesh(kSegments, kLength, 6.f, [](float z) { return static_cast<float>(Height(z)); }));
  }
  engine::MeshCollider* hill;
};

// The surface between two profile samples is the plane through them: y = lerp, normal ∝ (0, 1, −slope).
TEST_F(RaycastTest, HitsTheHillAtItsExactHeightAndNormal) {
  // z runs from 0.37 to about 147.35, so segment i + 1 still exists for the last ray. The step of
  // 1.531 is no multiple of 0.5, so rays land at varying places within a segment: k = 1 gives z =
  // 1.901, segment 3, 0.401 m past its start at 1.5.
  for (int k = 0; k < 97; ++k) {
    const float z = 0.37f + 1.531f * static_cast<float>(k);
    const float x = -5.f + 0.11f * static_cast<float>(k);
    const int i = static_cast<int>(z / (kLength / kSegments));
    const double z0 = SampleZ(i), z1 = SampleZ(i + 1);
    // Rounding to float repeats what the fixture's lambda does to each height, so the expected
    // plane passes through the same rounded values and not through the smooth curve.
    const double h0 = static_cast<float>(Height(z0)), h1 = static_cast<float>(Height(z1));
    const double slope = (h1 - h0) / (z1 - z0);
    const double expected = h0 + slope * (z - z0);
    // Dividing (0, 1, −slope) by this length gives the unit normal: slope 0.5 has length 1.118, so
    // y is 0.894 and z is −0.447.
    const double norm = std::sqrt(1.0 + slope * slope);
    for (float from : {60.f, 5000.f}) {  // the far ray has no distance limit: still exact
      RaycastHit hit;
      const float maxDistance = from > 100.f ? Physics::kInfinity : 100.f;
      ASSERT_TRUE(Physics::Raycast({x, from, z}, Vector3::down(), hit, maxDistance)) << "z " << z;
      EXPECT_NEAR(hit.point.y, expected, 2e-5 * std::max(1.0, std::fabs(expected))) << "z " << z << " from " << from;
      EXPECT_NEAR(hit.point.x, x, 1e-5f);
      EXPECT_NEAR(hit.point.z, z, 1e-5f);
      // The tolerance grows with the start height, because a float near 5000 is much coarser than
      // one near 60: it is 0.002 for the near ray and about 0.167 for the far one.
      EXPECT_NEAR(hit.distance, from - expected, 2e-3 * from / 60.0);
      EXPECT_NEAR(hit.normal.y, 1.0 / norm, 1e-5);
      EXPECT_NEAR(hit.normal.z, -slope / norm, 1e-5);
      EXPECT_EQ(hit.normal.x, 0.f);
      EXPECT_EQ(hit.collider, hill);
      EXPECT_EQ(hit.rigidbody, nullptr);
      // Two triangles share each segment, so indices 6 and 7 both halve to segment 3, whichever
      // side of the diagonal the ray meets.
      EXPECT_EQ(hit.triangleIndex / 2, i);
    }
  }
}

// The trigger zone's top is at y = 21 and the hill below it at about 5.08, so the name of the
// nearest hit tells whether the trigger counted. Giving the hill its own layer lets a mask pick it
// out alone.
TEST_F(RaycastTest, MasksTriggersAndBackfacesDecideWhatIsHit) {
  hill->gameObject()->SetLayer(8);
  engine::BoxCollider* zone = StaticBox("zone", {0.f, 20.f, 10.f}, {4.f, 2.f, 4.f});
  zone->SetIsTrigger(true);
  const Vector3 origin{0.f, 50.f, 10.f};
  struct Case {
    const char* name;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    // Matters just for rows with UseGlobal; the "collide overrides global" row sets it to false
    // and still expects the zone.
    bool globalHitsTriggers;
    const char* expected;  // nullptr: no hit
  };
  const Case cases[] = {
      {"default", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, "zone"},
      {"ignore triggers", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "hill"},
      {"global off", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, "hill"},
      {"collide overrides global", Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Collide, false, "zone"},
      {"hill layer only", LayerMask(1u << 8), QueryTriggerInteraction::Collide, true, "hill"},
      {"neither layer", LayerMask(1u << 9), QueryTriggerInteraction::Collide, true, nullptr},
  };
  for (const Case& c : cases) {
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    RaycastHit hit;
    const bool found = Physics::Raycast(origin, Vector3::down(), hit, 100.f, c.mask, c.triggers);
    EXPECT_EQ(found, c.expected != nullptr) << c.name;
    // Checking both sides avoids reading a collider after a miss, and avoids building a string
    // from nullptr when a hit was not expected.
    if (found && c.expected) {
      EXPECT_EQ(hit.collider->gameObject()->name(), c.expected) << c.name;
    }
  }
  Physics::SetQueriesHitTriggers(true);
  // Seen from below, the hill shows its back faces. This ray and the one two lines down are
  // identical, so the backface setting alone accounts for the different answers.
  EXPECT_FALSE(Physics::Raycast({0.f, -50.f, 10.f}, Vector3::up(), 200.f, LayerMask(1u << 8))) << "back faces";
  Physics::SetQueriesHitBackfaces(true);
  EXPECT_TRUE(Physics::Raycast({0.f, -50.f, 10.f}, Vector3::up(), 200.f, LayerMask(1u << 8)));
  // The nearest surface is 29 m below the origin, well past the 10 m limit.
  EXPECT_FALSE(Physics::Raycast(origin, Vector3::down(), 10.f)) << "too short";
  EXPECT_FALSE(Physics::Raycast(origin, Vector3::zero(), 100.f)) << "no direction";
}

// Down the ray from y = 50 lie the ball's top at 31, the zone's top at 21 and the hill at about
// 5.08, which gives distances of 19, 29 and about 44.9. The trigger is listed because the call
// leaves the trigger setting at its default.
TEST_F(RaycastTest, RaycastAllReturnsEveryHitNearestFirst) {
  StaticBox("zone", {0.f, 20.f, 10.f}, {4.f, 2.f, 4.f})->SetIsTrigger(true);
  engine::Rigidbody* ball = SphereBody("ball", {0.f, 30.f, 10.f}, 1.f);
  ball->SetUseGravity(false);
  const std::vector<RaycastHit> hits = Physics::RaycastAll({0.f, 50.f, 10.f}, Vector3::down(), 100.f);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject()->name(), "ball");
  EXPECT_EQ(hits[0].rigidbody, ball);
  EXPECT_EQ(hits[0].transform(), ball->transform());
  EXPECT_NEAR(hits[0].distance, 19.f, 1e-3f);
  EXPECT_EQ(hits[1].collider->gameObject()->name(), "zone");
  EXPECT_NEAR(hits[1].distance, 29.f, 1e-4f);
  EXPECT_EQ(hits[2].collider, hill);

  // Two slots for three hits: the count stops at the array's size, and finding the zone in the
  // second slot shows that the far hill was the one dropped.
  RaycastHit two[2];
  EXPECT_EQ(Physics::RaycastNonAlloc({0.f, 50.f, 10.f}, Vector3::down(), two, 100.f), 2);
  EXPECT_EQ(two[1].collider->gameObject()->name(), "zone");
}

TEST_F(RaycastTest, SphereCastStopsWhereTheSphereFirstTouches) {
  // Over the flat start of a floor box: the sphere of radius 0.5 touches when its centre is 0.5 above the top.
  StaticBox("floor", {0.f, 100.f, 0.f}, {10.f, 1.f, 10.f});
  RaycastHit hit;
  // The distance is the travel of the centre, from 110 to 101, so 9 m, while the hit point lies on
  // the floor's top at 100.5.
  ASSERT_TRUE(Physics::SphereCast({1.f, 110.f, 2.f}, 0.5f, Vector3::down(), hit, 20.f));
  EXPECT_EQ(hit.collider->gameObject()->name(), "floor");
  EXPECT_NEAR(hit.distance, 110.f - 100.5f - 0.5f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 100.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
  // The floor ends at x = 5, and a 20 m sweep from y = 110 stays far above the hill, so nothing
  // else can be hit.
  EXPECT_FALSE(Physics::SphereCast({20.f, 110.f, 2.f}, 0.5f, Vector3::down(), hit, 20.f)) << "beside the floor";
}

TEST_F(RaycastTest, OverlapSphereFindsShapesNotBounds) {
  StaticBox("box", {0.f, 100.f, 0.f}, {2.f, 2.f, 2.f});
  SphereBody("ball", {5.f, 100.f, 0.f}, 1.f)->SetUseGravity(false);
  // Sorting the names keeps the comparisons independent of the order in which the query returns
  // its colliders.
  auto names = [](const std::vector<engine::Collider*>& found) {
    std::vector<std::string> out;
    for (auto* c : found) out.push_back(c->gameObject()->name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // The box's face at x = 1 and the ball's surface at x = 4 are both 1.5 m from the centre, just
  // within the radius of 1.6.
  EXPECT_EQ(names(Physics::OverlapSphere({2.5f, 100.f, 0.f}, 1.6f)), (std::vector<std::string>{"ball", "box"}));
  // Inside both bounding boxes' reach diagonally, but clear of the box's corner and the ball's surface.
  EXPECT_TRUE(Physics::OverlapSphere({2.2f, 102.2f, 0.f}, 1.f).empty());
  // The small sphere touches no face of the box, so this passes just when shapes count as solid
  // volumes.
  EXPECT_EQ(names(Physics::OverlapSphere({0.f, 100.f, 0.f}, 0.1f)), (std::vector<std::string>{"box"})) << "inside";
}

}  // namespace
}  // namespace crag::testing
