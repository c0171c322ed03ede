// Counts heap allocations across the whole test binary: a physics step in steady state allocates nothing, with
// bodies moving and resting, contacts and triggers ongoing and rays cast every step.

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "tests/engine/physics/VehicleScene.h"

namespace {

std::atomic<long> allocations{0};

// Out of line, so the compiler does not pair the inlined new with free() and warn about a mismatch.
[[gnu::noinline]] void* Acquire(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

}  // namespace

void* operator new(std::size_t size) { return Acquire(size); }
void* operator new[](std::size_t size) { return Acquire(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Acquire(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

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
  const long before = allocations.load();
  Steps(150);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_GT(scene.body->transform()->position().z, 20.f) << "the vehicle kept driving meanwhile";
  EXPECT_GT(zone->gameObject()->GetComponent<CallbackCounter>()->stays, 100);
}

}  // namespace
}  // namespace crag::testing
