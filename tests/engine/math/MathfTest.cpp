/*
 * Fixes the edge behaviour of the scalar math functions: wrapping, rounding, saturation,
 * interpolation, noise, damping and colour space curves. Most tests walk a table of inputs with
 * known answers. The damping tests instead run a simulation, feeding the returned value and the
 * velocity back into the next call, and check properties that must hold at each step.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct WrapCase {
  float t;
  float length;
  float repeat;
  float pingPong;
};

TEST(Mathf, RepeatAndPingPongWrapNegativeInputs) {
  // Repeat(-1, 3) is -1 + 3 = 2. PingPong folds the same t over twice the length, -1 + 6 = 5, and
  // mirrors it to 6 - 5 = 1. When t equals the length, Repeat is back at 0 while PingPong is at
  // its peak, as in the row for 2 and 2.
  const WrapCase cases[] = {
      {-1.0f, 3.0f, 2.0f, 1.0f},  {-3.0f, 3.0f, 0.0f, 3.0f}, {7.5f, 2.5f, 0.0f, 2.5f}, {-0.5f, 1.0f, 0.5f, 0.5f},
      {-1.0f, 2.0f, 1.0f, 1.0f},  {3.0f, 2.0f, 1.0f, 1.0f},  {-3.0f, 2.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 0.0f, 2.0f},
      {-7.25f, 2.0f, 0.75f, 0.75f}, {0.0f, 2.0f, 0.0f, 0.0f},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "t=" << c.t << " length=" << c.length);
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat);
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong);
  }
}

TEST(Mathf, RepeatStaysBelowLengthAndSurvivesZeroLength) {
  // -1e-9 + 360 rounds to 360 in float; the result must still wrap into [0, 360).
  EXPECT_LT(Mathf::Repeat(-1e-9f, 360.0f), 360.0f);
  EXPECT_GE(Mathf::Repeat(-1e-9f, 360.0f), 0.0f);
  // A zero length gives 0 instead of a division by zero.
  EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
  EXPECT_EQ(Mathf::PingPong(5.0f, 0.0f), 0.0f);
}

TEST(Mathf, DeltaAngleTakesTheShortWayRound) {
  struct Case {
    float current, target, delta;
  };
  // Results lie above -180 and up to 180 inclusive, so a half turn is +180 whichever way it is
  // asked for: 0 to -180 gives 180, and -540 + 720 = 180 as well.
  const Case cases[] = {{10, -10, -20}, {-170, 170, -20}, {170, -170, 20},  {0, 180, 180},
                        {0, -180, 180}, {-720, 90, 90},   {0, -540, 180},   {350, 10, 20}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
  }
  // The result is not wrapped: 350 plus half of the 20 degree difference is 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(-10.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // A step larger than the remaining 20 degrees returns the target as given, 10 and not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Mathf, RoundsHalfToEven) {
  struct Case {
    float value, rounded;
  };
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The last rows defeat a floor(x + 0.5)
  // shortcut: 0.49999997 + 0.5 rounds to 1 in float, and 8388609 + 0.5 rounds to 8388610.
  const Case cases[] = {{0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},        {-0.5f, 0.0f},
                        {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.6f, 3.0f},   {-2.6f, -3.0f},      {0.49999997f, 0.0f},
                        {-0.3f, 0.0f},  {1e9f, 1e9f},   {8388609.0f, 8388609.0f}};
  for (const Case& c : cases) {
    // Negative zero equals zero here, so the sign of a zero result is not tested.
    EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
    EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
  }
}

TEST(Mathf, ToIntConversionsSaturateInsteadOfOverflowing) {
  constexpr int IntMax = std::numeric_limits<int>::max();
  constexpr int IntMin = std::numeric_limits<int>::min();
  // Casting a float outside the int range is undefined in C++, so such values must stop at the
  // nearest limit, and NaN becomes 0.
  EXPECT_EQ(Mathf::RoundToInt(1e10f), IntMax);
  EXPECT_EQ(Mathf::FloorToInt(-1e10f), IntMin);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), IntMax);
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::FloorToInt(2.0f), 2);
  EXPECT_EQ(Mathf::SaturatingAdd(IntMax, 1), IntMax);
  // The plain sum would overflow a signed int, which is undefined as well.
  EXPECT_EQ(Mathf::SaturatingAdd(2147483000, 2147483647), IntMax);
  EXPECT_EQ(Mathf::SaturatingAdd(IntMin, -1), IntMin);
  EXPECT_EQ(Mathf::SaturatingAdd(-5, 3), -2);
}

TEST(Mathf, InverseLerpIsZeroForAnEmptyRange) {
  struct Case {
    float a, b, value, t;
  };
  // The range may run downwards: (2 - 10) / (0 - 10) = 0.8. With equal ends the result is 0
  // whatever the value, and outside the range it is clamped to 0 or 1.
  const Case cases[] = {{0, 10, 5, 0.5f}, {10, 0, 5, 0.5f}, {10, 0, 2, 0.8f}, {5, 5, 5, 0},
                        {5, 5, 100, 0},   {0, 10, -5, 0},   {0, 10, 20, 1}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.value), c.t) << c.a << ".." << c.b << " at " << c.value;
  }
}

TEST(Mathf, LerpClampsAndLerpUnclampedExtrapolates) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
  // The step of 5 is longer than the distance of 1, so the move stops at the target.
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 5.0f), -1.0f);
}

TEST(Mathf, SignMinMaxClamp) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
  // An empty list gives 0 rather than reading a first element that does not exist.
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
  EXPECT_EQ(Mathf::Clamp(12, 0, 10), 10);
  EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
  EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
}

TEST(Mathf, Approximately) {
  // The tolerance grows with the values: a gap of 0.5 passes at a million, while 0.00001 fails at
  // 1. Around zero a tiny absolute limit takes over, between 1e-38 and 1e-30.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-38f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, PowersOfTwo) {
  struct Case {
    int value;
    bool isPower;
    int next, closest;
  };
  // Zero and negative values give 0. 90 is 26 away from 64 and 38 from 128, so 64 is closest; 6
  // lies midway between 4 and 8 and goes up. Above 1 << 30 the next power does not fit an int, so
  // the result stays there.
  const Case cases[] = {{0, false, 0, 0},     {-8, false, 0, 0},   {1, true, 1, 1},      {3, false, 4, 4},
                        {5, false, 8, 4},     {6, false, 8, 8},    {64, true, 64, 64},   {65, false, 128, 64},
                        {90, false, 128, 64}, {100, false, 128, 128}, {(1 << 30) + 1, false, 1 << 30, 1 << 30}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
  }
}

TEST(Mathf, PerlinNoiseIsDeterministicSmoothAndInRange) {
  // Started at the opposite ends of the range so that the samples narrow them in the right
  // direction.
  float minSeen = 1.0f, maxSeen = 0.0f;
  for (int i = -200; i < 200; ++i) {
    // Fractional steps matter: the noise is 0.5 at the whole coordinates checked below, so
    // sampling such points would show no variation.
    const float x = static_cast<float>(i) * 0.173f;
    const float y = static_cast<float>(i) * -0.291f + 3.7f;
    const float n = Mathf::PerlinNoise(x, y);
    ASSERT_GE(n, 0.0f);
    ASSERT_LE(n, 1.0f);
    EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
    EXPECT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f);
    minSeen = Mathf::Min(minSeen, n);
    maxSeen = Mathf::Max(maxSeen, n);
  }
  // Rules out a constant such as 0.5, which would pass the checks in the loop.
  EXPECT_LT(minSeen, 0.3f);
  EXPECT_GT(maxSeen, 0.7f);
  EXPECT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
  EXPECT_EQ(Mathf::PerlinNoise(1e9f, 1e9f), 0.5f);  // huge coordinates wrap instead of overflowing
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  struct Case {
    float current, target, smoothTime, maxSpeed, deltaTime;
  };
  const Case cases[] = {
      {0.0f, 10.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f}, {10.0f, -5.0f, 0.1f, Mathf::Infinity, 0.02f},
      {0.0f, 1.0f, 0.01f, Mathf::Infinity, 0.5f},  // step far longer than the smoothing time
      {-3.0f, 3.0f, 0.5f, 2.0f, 1.0f / 30.0f},     {5.0f, 5.0f, 0.2f, Mathf::Infinity, 0.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " smoothTime " << c.smoothTime);
    float value = c.current;
    float velocity = 0.0f;
    // Multiplying by the direction lets the same two checks serve rising and falling moves. When
    // start and target are equal, Sign gives 1 and the checks together force the value to stay
    // put.
    const float direction = Mathf::Sign(c.target - c.current);
    for (int step = 0; step < 2000; ++step) {
      // velocity is both input and output, so it has to live outside the loop and belong to one
      // motion only.
      const float next = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
      ASSERT_TRUE(std::isfinite(next) && std::isfinite(velocity));
      ASSERT_GE((c.target - next) * direction, 0.0f) << "overshot at step " << step;
      ASSERT_GE((next - value) * direction, 0.0f) << "moved away at step " << step;
      value = next;
    }
    EXPECT_NEAR(value, c.target, 1e-4f);
  }
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
  float value = 0.0f;
  float velocity = 0.0f;
  for (int step = 0; step < 50; ++step) {
    const float next = Mathf::SmoothDamp(value, 100.0f, velocity, 0.2f, 2.0f, 0.02f);
    // Average speed over the step, with one percent of slack for float rounding. Fifty steps of
    // 0.02 at speed 2 cover at most about 2 of the 100 units, so the target never slows the
    // motion.
    EXPECT_LE((next - value) / 0.02f, 2.0f * 1.01f);
    value = next;
  }
}

TEST(Mathf, SmoothDampWithZeroDeltaTimeKeepsStateFinite) {
  // At the target with dt = 0 the overshoot correction would compute 0 / 0.
  float velocity = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
  EXPECT_EQ(velocity, 0.0f);
  // Away from the target, a zero step must change neither the value nor the velocity.
  velocity = 2.0f;
  EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 2.0f);
}

TEST(Mathf, SmoothDampAngleGoesTheShortWay) {
  float value = 350.0f;
  float velocity = 0.0f;
  for (int step = 0; step < 300; ++step) {
    value = Mathf::SmoothDampAngle(value, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
    // The short way from 350 to 10 leads up through 360, so the value ends near 370 and never
    // drops; one degree is left as slack.
    ASSERT_GE(value, 349.0f);  // never swings back through 180
  }
  // DeltaAngle is needed because 370 and 10 are the same angle but not the same number.
  EXPECT_NEAR(Mathf::DeltaAngle(value, 10.0f), 0.0f, 1e-3f);
}

TEST(Mathf, GammaAndLinearRoundTrip) {
  // The samples fall on both sides of 0.04045, where the sRGB curve changes from a straight line
  // to a power.
  for (float v : {0.0f, 0.002f, 0.04f, 0.2f, 0.5f, 0.9f, 1.0f}) {
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f) << v;
  }
  // A plain power of 2.2 would give about 0.2176, outside this tolerance.
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.21404f, 1e-4f);
}

}  // namespace
}  // namespace engine
