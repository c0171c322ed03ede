// Counts heap allocations across the whole test binary to hold Tick to the frame loop's no-allocation rule.

#include <gtest/gtest.h>

#include <cstdint>

#include "bench/engine/AllocationCounter.h"
#include "engine/store/SettingsStore.h"
#include "tests/testkit/TempDir.h"

namespace engine {
namespace {

std::uint64_t AllocationsDuring(SettingsStore& store, double from) {
  const std::uint64_t before = crag::bench::AllocationCount();
  for (int frame = 0; frame < 600; ++frame) store.Tick(from + frame / 60.0);
  return crag::bench::AllocationCount() - before;
}

TEST(SettingsStoreTick, AllocatesNothingWhileClean) {
  crag::testing::TempDir dir;
  SettingsStore store;
  ASSERT_TRUE(store.Open(dir / "settings.db"));
  store.SetInt("Play_Count", 1);
  store.Tick(0.0);
  ASSERT_FALSE(store.IsDirty());
  EXPECT_EQ(AllocationsDuring(store, 1.0), 0u);

  store.SetInt("Play_Count", 2);
  ASSERT_TRUE(store.Save());  // a flush outside Tick
  EXPECT_EQ(AllocationsDuring(store, 20.0), 0u);
}

TEST(SettingsStoreTick, AllocatesNothingWhenRunningFromMemory) {
  SettingsStore store;
  store.SetInt("k", 1);
  EXPECT_EQ(AllocationsDuring(store, 0.0), 0u);
}

}  // namespace
}  // namespace engine
