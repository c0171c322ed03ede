// Counts heap allocations across the whole test binary to hold Tick to the frame loop's no-allocation rule.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/store/SettingsStore.h"
#include "tests/testkit/TempDir.h"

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

namespace engine {
namespace {

long AllocationsDuring(SettingsStore& store, double from) {
  const long before = allocations.load();
  for (int frame = 0; frame < 600; ++frame) store.Tick(from + frame / 60.0);
  return allocations.load() - before;
}

TEST(SettingsStoreTick, AllocatesNothingWhileClean) {
  crag::testing::TempDir dir;
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir / "settings.db"));
  store.SetInt("Play_Count", 1);
  store.Tick(0.0);
  ASSERT_FALSE(store.IsDirty());
  EXPECT_EQ(AllocationsDuring(store, 1.0), 0);

  store.SetInt("Play_Count", 2);
  ASSERT_TRUE(store.Save());  // a flush outside Tick
  EXPECT_EQ(AllocationsDuring(store, 20.0), 0);
}

TEST(SettingsStoreTick, AllocatesNothingWhenRunningFromMemory) {
  SettingsStore store;
  store.SetInt("k", 1);
  EXPECT_EQ(AllocationsDuring(store, 0.0), 0);
}

}  // namespace
}  // namespace engine
