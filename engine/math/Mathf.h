#pragma once
// Scalar maths with the semantics game code expects of its engine: angles in degrees, clamped lerps, banker's
// rounding, and SmoothDamp with an explicit delta time so callers decide which clock drives it.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

class Mathf {
 public:
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;
  // Smallest normal float; the tolerance floor of Approximately.
  static constexpr float Epsilon = 1.17549435e-38f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  [[nodiscard]] static constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
  [[nodiscard]] static constexpr int Abs(int value) { return value < 0 ? -value : value; }
  // 1 for zero and positive values, -1 for negative ones.
  [[nodiscard]] static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  [[nodiscard]] static constexpr float Min(float a, float b) { return a < b ? a : b; }
  [[nodiscard]] static constexpr float Max(float a, float b) { return a > b ? a : b; }
  [[nodiscard]] static constexpr int Min(int a, int b) { return a < b ? a : b; }
  [[nodiscard]] static constexpr int Max(int a, int b) { return a > b ? a : b; }
  // Empty lists give 0.
  [[nodiscard]] static constexpr float Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v < m ? v : m;
    return m;
  }
  [[nodiscard]] static constexpr float Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v > m ? v : m;
    return m;
  }
  [[nodiscard]] static constexpr int Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v < m ? v : m;
    return m;
  }
  [[nodiscard]] static constexpr int Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v > m ? v : m;
    return m;
  }

  [[nodiscard]] static constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  [[nodiscard]] static constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  [[nodiscard]] static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  [[nodiscard]] static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  [[nodiscard]] static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  [[nodiscard]] static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // Lerp along the shorter way round, in degrees.
  [[nodiscard]] static float LerpAngle(float a, float b, float t);
  [[nodiscard]] static constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  [[nodiscard]] static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Hermite ease between from and to, t clamped to [0, 1].
  [[nodiscard]] static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  // Critically damped spring towards target; smoothTime is roughly the seconds to arrive. currentVelocity is
  // the caller's state between calls. deltaTime <= 0 leaves current and the velocity as they are.
  [[nodiscard]] static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                                        float maxSpeed, float deltaTime);
  [[nodiscard]] static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                             float maxSpeed, float deltaTime);

  // Wraps t into [0, length); a length <= 0 gives 0.
  [[nodiscard]] static float Repeat(float t, float length);
  // Bounces t between 0 and length.
  [[nodiscard]] static float PingPong(float t, float length);
  // Shortest signed difference target - current in degrees, in (-180, 180].
  [[nodiscard]] static float DeltaAngle(float current, float target);
  [[nodiscard]] static bool Approximately(float a, float b);

  // Half-way cases go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2.
  [[nodiscard]] static float Round(float f);
  // The *ToInt functions saturate at the int range and give 0 for NaN.
  [[nodiscard]] static int RoundToInt(float f);
  [[nodiscard]] static int FloorToInt(float f);
  [[nodiscard]] static int CeilToInt(float f);
  // a + b held at the int range instead of wrapping (a counter or balance never turns negative by overflow).
  [[nodiscard]] static int SaturatingAdd(int a, int b);
  [[nodiscard]] static float Floor(float f) { return std::floor(f); }
  [[nodiscard]] static float Ceil(float f) { return std::ceil(f); }

  [[nodiscard]] static float Pow(float f, float p) { return std::pow(f, p); }
  [[nodiscard]] static float Sqrt(float f) { return std::sqrt(f); }
  [[nodiscard]] static float Sin(float f) { return std::sin(f); }
  [[nodiscard]] static float Cos(float f) { return std::cos(f); }
  [[nodiscard]] static float Tan(float f) { return std::tan(f); }
  [[nodiscard]] static float Asin(float f) { return std::asin(f); }
  [[nodiscard]] static float Acos(float f) { return std::acos(f); }
  [[nodiscard]] static float Atan(float f) { return std::atan(f); }
  [[nodiscard]] static float Atan2(float y, float x) { return std::atan2(y, x); }
  [[nodiscard]] static float Exp(float f) { return std::exp(f); }
  [[nodiscard]] static float Log(float f) { return std::log(f); }
  [[nodiscard]] static float Log(float f, float base) { return std::log(f) / std::log(base); }
  [[nodiscard]] static float Log10(float f) { return std::log10(f); }

  // Powers of two are positive: 0 and negative values are not.
  [[nodiscard]] static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  // Smallest power of two >= value; 0 for values <= 0, and 2^30 at most.
  [[nodiscard]] static int NextPowerOfTwo(int value);
  // Nearest power of two; ties go to the larger one. 0 for values <= 0.
  [[nodiscard]] static int ClosestPowerOfTwo(int value);

  // Improved gradient noise with a fixed permutation table, mapped to [0, 1]. Deterministic; the value is
  // exactly 0.5 at every integer lattice point, so sample between integers for variety.
  [[nodiscard]] static float PerlinNoise(float x, float y);

  // sRGB transfer curve.
  [[nodiscard]] static float GammaToLinearSpace(float value);
  [[nodiscard]] static float LinearToGammaSpace(float value);
};

}  // namespace engine
