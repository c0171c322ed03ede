// Counts heap allocations across the whole test binary: a physics step in steady state allocates nothing, with
// bodies moving and resting, contacts and triggers ongoing and rays cast every step.

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "bench/engine/AllocationCounter.h"
#include "tests/engine/physics/VehicleScene.h"

namespace crag::testing {
namespace {

TEST_F(PhysicsTest, SteadyStepsAllocateNothing) {
  const VehicleScene scene = VehicleScene::Build(world());
  // A crate resting inside a trigger and on the hill: its contacts and overlap go on every step.
  const float ground = 2.f * std::sin(300.f / 11.f) + 0.05f * 300.f;
  engine::Rigidbody* resting = BoxBody("resting", {0.f, ground + 0.6f, 300.f}, {1.f, 1.f, 1.f});
  resting->SetSleepThreshold(0.f);
  auto* zone = StaticBox("zone", {0.f, ground + 0.5f, 300.f}, {3.f, 3.f, 3.f});
  zone->SetIsTrigger(true);
  zone->gameObject()->AddComponent<CallbackCounter>();
  Steps(150);  // settle and let every buffer reach its size
  const std::uint64_t before = crag::bench::AllocationCount();
  Steps(150);
  EXPECT_EQ(crag::bench::AllocationCount() - before, 0u);
  EXPECT_GT(scene.body->transform()->position().z, 20.f) << "the vehicle kept driving meanwhile";
  EXPECT_GT(zone->gameObject()->GetComponent<CallbackCounter>()->stays, 100);
}

}  // namespace
}  // namespace crag::testing
