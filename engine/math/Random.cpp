#include "engine/math/Random.h"

#include <cmath>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  // SplitMix64 spreads any seed, including 0, over a well-mixed nonzero state.
  std::uint64_t x = seed;
  const std::uint64_t a = SplitMix64(x);
  const std::uint64_t b = SplitMix64(x);
  state = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
           static_cast<std::uint32_t>(b >> 32)};
}

void Random::SetState(const StateType& value) {
  if (value == StateType{}) {
    Seed(0);
    return;
  }
  state = value;
}

std::uint32_t Random::NextUInt() {
  const std::uint32_t result = Rotl(state[1] * 5u, 7) * 9u;
  const std::uint32_t t = state[1] << 9;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = Rotl(state[3], 11);
  return result;
}

float Random::Value() {
  // 24 bits fit a float mantissa exactly, so every step is representable and 1 is reachable.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  const float t = Value();
  // Weighted form so t = 0 and t = 1 give min and max exactly.
  return min * (1.0f - t) + max * t;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Lemire's multiply-and-reject: unbiased for every span.
  std::uint64_t product = std::uint64_t{NextUInt()} * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = std::uint64_t{NextUInt()} * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(product >> 32));
}

Vector2 Random::InsideUnitCircle() {
  // Rejection keeps the distribution uniform without sin/cos.
  while (true) {
    const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::InsideUnitSphere() {
  while (true) {
    const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::OnUnitSphere() {
  while (true) {
    const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    const float sqr = p.sqrMagnitude();
    // Points near the centre would normalise poorly.
    if (sqr <= 1.0f && sqr > 1e-4f) return p / std::sqrt(sqr);
  }
}

Quaternion Random::Rotation() {
  // Marsaglia's method: two points in the unit disc give a uniform point on the 3-sphere.
  float x1 = 0.0f, y1 = 0.0f, s1 = 0.0f;
  do {
    x1 = Range(-1.0f, 1.0f);
    y1 = Range(-1.0f, 1.0f);
    s1 = x1 * x1 + y1 * y1;
  } while (s1 >= 1.0f);
  float x2 = 0.0f, y2 = 0.0f, s2 = 0.0f;
  do {
    x2 = Range(-1.0f, 1.0f);
    y2 = Range(-1.0f, 1.0f);
    s2 = x2 * x2 + y2 * y2;
  } while (s2 >= 1.0f || s2 < 1e-4f);
  const float f = std::sqrt((1.0f - s1) / s2);
  return Quaternion{x1, y1, x2 * f, y2 * f}.normalized();
}

}  // namespace engine
