// Queries that ignore triggers walk a tree of the solid objects alone. It must stay the broadphase's twin minus
// the triggers: bodies that fall, bounce and are teleported, colliders switched off and on or turned into
// triggers and back, all seen at once by every ray and sweep.

#include <array>
#include <cmath>
#include <functional>
#include <vector>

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

constexpr int kTriggerLayer = 5;
constexpr LayerMask kSolidLayers{~(1u << kTriggerLayer) & ~(1u << Physics::kIgnoreRaycastLayer)};
constexpr int kWall = 3;
constexpr LayerMask kWallLayer{1u << kWall};

class TriggerFreeQueryTest : public PhysicsTest {
 protected:
  TriggerFreeQueryTest() {
    hill = StaticMesh("hill", ProfileMesh(60, 60.f, 6.f, [](float z) { return std::sin(z / 5.f); }));
    for (int i = 0; i < 40; ++i) {  // a row of pickups, out of the rays' mask as well
      auto* trigger = Object("pickup", {0.f, 1.5f, 1.5f * static_cast<float>(i)})->AddComponent<engine::SphereCollider>();
      trigger->SetIsTrigger(true);
      trigger->gameObject()->SetLayer(kTriggerLayer);
    }
  }

  // Every query form, once through the broadphase (triggers allowed, kept out by the mask) and once through the
  // solids' tree: the answers must be the same to the bit.
  void ExpectSameAnswers(float at) {
    for (const LayerMask mask : {kSolidLayers, kWallLayer}) ExpectSameAnswers(at, mask);
  }
  void ExpectSameAnswers(float at, LayerMask mask) {
    for (int k = 0; k < 48; ++k) {
      const float z = std::fmod(at + 2.37f * static_cast<float>(k), 60.f);
      // Half fall from above, half sweep across the track at the bodies' height, where a box left behind by a
      // moving body would show.
      const bool across = k % 2 == 1;
      const Vector3 origin = across ? Vector3{-6.f, 0.6f + 0.1f * static_cast<float>(k % 7), z}
                                    : Vector3{-4.f + 0.33f * static_cast<float>(k), 6.f, z};
      const Vector3 direction = across ? Vector3{1.f, 0.f, 0.05f * std::sin(static_cast<float>(k))}.normalized()
                                       : Vector3{0.1f * std::sin(static_cast<float>(k)), -1.f, 0.2f}.normalized();
      RaycastHit viaBroadphase, viaSolids;
      const bool a = Physics::Raycast(origin, direction, viaBroadphase, 12.f, mask, QueryTriggerInteraction::Collide);
      const bool b = Physics::Raycast(origin, direction, viaSolids, 12.f, mask, QueryTriggerInteraction::Ignore);
      ASSERT_EQ(a, b) << "ray " << k << " at " << at;
      if (a) ExpectSame(viaBroadphase, viaSolids);
      const auto all = Physics::RaycastAll(origin, direction, 12.f, mask, QueryTriggerInteraction::Collide);
      const auto allSolid = Physics::RaycastAll(origin, direction, 12.f, mask, QueryTriggerInteraction::Ignore);
      ASSERT_EQ(all.size(), allSolid.size());
      for (std::size_t i = 0; i < all.size(); ++i) ExpectSame(all[i], allSolid[i]);
      const bool c = Physics::SphereCast(origin, 0.3f, direction, viaBroadphase, 12.f, mask, QueryTriggerInteraction::Collide);
      const bool d = Physics::SphereCast(origin, 0.3f, direction, viaSolids, 12.f, mask, QueryTriggerInteraction::Ignore);
      ASSERT_EQ(c, d) << "sweep " << k << " at " << at;
      if (c) ExpectSame(viaBroadphase, viaSolids);
      for (const float length : {12.f, 0.7f}) ExpectFanAsSingleRays(origin, direction, length, mask);
    }
  }
  // A wheel's ground scan: five rays spread round `direction`, as one fan and one by one.
  static void ExpectFanAsSingleRays(Vector3 origin, Vector3 direction, float length, LayerMask mask) {
    const Vector3 side = Vector3::Cross(direction, Vector3::right()).normalized();
    std::array<Vector3, 5> fan{};
    for (std::size_t i = 0; i < fan.size(); ++i) fan[i] = direction + side * (0.3f * (static_cast<float>(i) - 2.f));
    for (const auto triggers : {QueryTriggerInteraction::Ignore, QueryTriggerInteraction::Collide}) {
      std::array<RaycastHit, 5> hits{};
      const int found = Physics::RaycastFan(origin, fan, hits, length, mask, triggers);
      int singlesFound = 0;
      for (std::size_t i = 0; i < fan.size(); ++i) {
        RaycastHit single;
        const bool hit = Physics::Raycast(origin, fan[i], single, length, mask, triggers);
        singlesFound += hit ? 1 : 0;
        ASSERT_EQ(hit, hits[i].collider != nullptr) << "fan ray " << i;
        if (!hit) continue;
        ExpectSame(single, hits[i]);
        if (triggers == QueryTriggerInteraction::Ignore) {
          EXPECT_FALSE(hits[i].collider->isTrigger());
        }
      }
      EXPECT_EQ(found, singlesFound);
    }
  }
  engine::MeshCollider* hill = nullptr;

  static void ExpectSame(const RaycastHit& a, const RaycastHit& b) {
    EXPECT_EQ(a.collider, b.collider);
    EXPECT_EQ(a.distance, b.distance);
    EXPECT_EQ(a.point, b.point);
    EXPECT_EQ(a.normal, b.normal);
    EXPECT_EQ(a.triangleIndex, b.triangleIndex);
  }
};

TEST_F(TriggerFreeQueryTest, TheSolidsTreeAnswersAsTheBroadphaseDoesWhileTheSceneChanges) {
  std::vector<engine::Rigidbody*> bodies;
  for (int i = 0; i < 8; ++i) {
    const float z = 3.f + 6.f * static_cast<float>(i);
    bodies.push_back(i % 2 ? SphereBody("ball", {0.5f, 4.f, z}, 0.6f) : BoxBody("crate", {-0.5f, 4.f, z}, {1.f, 0.8f, 1.2f}));
    bodies.back()->SetVelocity({0.f, 0.f, i % 3 ? 4.f : -4.f});  // on the move along the track
  }
  engine::BoxCollider* wall = StaticBox("wall", {2.f, 1.f, 20.f}, {0.5f, 3.f, 8.f});
  wall->gameObject()->SetLayer(kWall);
  // A body on two layers at once: its bumper sits on the wall's.
  engine::GameObject* bumper = world().CreateGameObject("bumper", bodies[0]->transform());
  bumper->transform()->SetLocalPosition({0.f, 0.f, 0.8f});
  bumper->AddComponent<engine::BoxCollider>()->SetSize({1.f, 0.3f, 0.3f});
  bumper->SetLayer(kWall);
  for (int frame = 0; frame < 150; ++frame) {
    Steps(1);
    if (frame % 17 == 5) bodies[static_cast<std::size_t>(frame % 8)]->SetPosition({0.f, 3.f, std::fmod(7.f * frame, 55.f)});
    if (frame % 23 == 0) wall->SetEnabled(!wall->enabled());
    if (frame % 31 == 3) {  // a trigger now and then, and then out of the rays' mask like every trigger here
      const bool trigger = frame % 62 == 3;
      bodies[3]->GetComponent<engine::Collider>()->SetIsTrigger(trigger);
      bodies[3]->gameObject()->SetLayer(trigger ? kTriggerLayer : 0);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectSameAnswers(0.41f * static_cast<float>(frame)));
  }
}

TEST_F(TriggerFreeQueryTest, WhatChangesIsSeenByTheNextQuery) {
  engine::BoxCollider* box = StaticBox("box", {0.f, 3.f, 10.f}, {2.f, 1.f, 2.f});
  engine::Rigidbody* crate = BoxBody("crate", {0.f, 3.f, 30.f}, {2.f, 1.f, 2.f});
  crate->SetIsKinematic(true);
  const engine::Collider* crateCollider = crate->GetComponent<engine::Collider>();
  Steps(1);
  struct Change {
    const char* what;
    std::function<void()> make;
    bool waitAFrame;  // moved transforms and destruction land with the next step; the rest at once
    float rayZ;
    const engine::Collider* expected;
  };
  const Change changes[] = {
      {"a static box", [] {}, false, 10.f, box},
      {"the box turned into a trigger", [&] { box->SetIsTrigger(true); }, false, 10.f, hill},
      {"the box solid again", [&] { box->SetIsTrigger(false); }, false, 10.f, box},
      {"the box switched off", [&] { box->SetEnabled(false); }, false, 10.f, hill},
      {"the box switched on", [&] { box->SetEnabled(true); }, false, 10.f, box},
      {"the box moved away", [&] { box->transform()->SetPosition({0.f, 3.f, 50.f}); }, true, 10.f, hill},
      {"the box where it went", [] {}, false, 50.f, box},
      {"a body teleported", [&] { crate->SetPosition({0.f, 3.f, 40.f}); }, false, 40.f, crateCollider},
      {"not where the body was", [] {}, false, 30.f, hill},
      {"the body's object destroyed", [&] { world().Destroy(crate->gameObject()); }, true, 40.f, hill},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.make();
    if (c.waitAFrame) Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 8.f, c.rayZ}, Vector3::down(), hit, 20.f, kSolidLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, c.expected);
    const std::array<Vector3, 3> fan{Vector3::down(), Vector3{0.f, -1.f, 0.05f}, Vector3{0.f, -1.f, -0.05f}};
    std::array<RaycastHit, 3> hits{};
    ASSERT_EQ(Physics::RaycastFan({0.f, 8.f, c.rayZ}, fan, hits, 20.f, kSolidLayers, QueryTriggerInteraction::Ignore), 3);
    for (const RaycastHit& h : hits) EXPECT_EQ(h.collider, c.expected);
  }
}

}  // namespace
}  // namespace crag::testing
