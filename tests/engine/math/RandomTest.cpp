#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace engine {
namespace {

TEST(Random, SequenceIsPinnedForASeed) {
  // Saved runs replay only if these never change: xoshiro128** seeded through SplitMix64.
  Random random(42);
  const std::array<std::uint32_t, 4> expected = {0x69e85a2au, 0xf843fad0u, 0x0105185fu, 0x8a1f1ea6u};
  for (const std::uint32_t value : expected) EXPECT_EQ(random.NextUInt(), value);
}

TEST(Random, SameSeedSameDrawsAndStateRestores) {
  Random a(7);
  Random b(7);
  Random other(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const float va = a.Value();
    EXPECT_EQ(va, b.Value());
    differs = differs || va != other.Value();
  }
  EXPECT_TRUE(differs);

  const Random::StateType saved = a.State();
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(a.Range(0, 1000));
  a.SetState(saved);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), first[static_cast<std::size_t>(i)]);

  b.Seed(7);
  Random fresh(7);
  EXPECT_EQ(b.State(), fresh.State());
}

TEST(Random, AllZeroStateIsReplaced) {
  Random random(1);
  random.SetState({0, 0, 0, 0});
  EXPECT_NE(random.State(), (Random::StateType{0, 0, 0, 0}));
  EXPECT_NE(random.NextUInt() | random.NextUInt(), 0u);
}

TEST(Random, FloatRangesStayInBounds) {
  Random random(123);
  for (int i = 0; i < 10000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float r = random.Range(-2.5f, 4.0f);
    ASSERT_GE(r, -2.5f);
    ASSERT_LE(r, 4.0f);
    ASSERT_LE(random.InsideUnitCircle().sqrMagnitude(), 1.0f);
    ASSERT_LE(random.InsideUnitSphere().sqrMagnitude(), 1.0f);
    ASSERT_NEAR(random.OnUnitSphere().magnitude(), 1.0f, 1e-5f);
    const Quaternion q = random.Rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, IntRangeCoversEveryValueAndNeverTheMax) {
  struct Case {
    int min, max;
  };
  const Case cases[] = {{0, 1}, {0, 6}, {-3, 3}, {10, 13}};
  Random random(99);
  for (const Case& c : cases) {
    std::vector<int> seen(static_cast<std::size_t>(c.max - c.min), 0);
    for (int i = 0; i < 2000; ++i) {
      const int v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      ++seen[static_cast<std::size_t>(v - c.min)];
    }
    for (const int count : seen) EXPECT_GT(count, 0) << "range " << c.min << ".." << c.max;
  }
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, -2), 5);
  for (int i = 0; i < 100; ++i) {
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
  }
}

}  // namespace
}  // namespace engine
