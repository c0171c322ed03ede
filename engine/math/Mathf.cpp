/*
 * Scalar helpers for angles, smoothing, wrapping, rounding, powers of two, gradient noise and sRGB
 * conversion. Angles are in degrees, and the angle functions build on Repeat to find the short way
 * round. Float-to-int conversions end in one saturating cast, so extreme input gives a limit
 * instead of undefined behaviour. The functions keep no state of their own; SmoothDamp's velocity
 * lives with the caller.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// Saturating float -> int: a plain cast of an out-of-range value or NaN is undefined behaviour.
int ToIntSaturated(float f) {
  // Only NaN differs from itself.
  if (!(f == f)) return 0;
  // The bound is 2^31, which a float holds exactly; the largest int, 2^31 - 1, has no float of its
  // own. The lower test is strict because -2^31 does fit an int.
  if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (f < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

// Ken Perlin's reference permutation.
constexpr std::array<std::uint8_t, 256> Permutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask lets callers add offsets freely: a sum such as 255 + 255 + 1 = 511 wraps to index 255.
int Perm(int i) { return Permutation[static_cast<std::size_t>(i & 255)]; }

// Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring noise cells join
// without visible creases.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The 3D improved-noise gradients at z = 0.
float Grad(int hash, float x, float y) {
  // The low four bits pick the gradient: they choose which coordinates take part and, through bits
  // 0 and 1, their signs.
  const int h = hash & 15;
  const float u = h < 8 ? x : y;
  const float v = h < 4 ? y : (h == 12 || h == 14 ? x : 0.0f);
  return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

// Lattice cell and offset inside it; the cell wraps at 256, which is the table's period anyway.
void Split(float f, int& cell, float& offset) {
  const float floor = std::floor(f);
  offset = f - floor;
  // Reduced before the cast, because a large floor would not fit an int. fmod keeps the sign, so
  // cell -3 stays -3 here and becomes 253 below.
  cell = static_cast<int>(std::fmod(static_cast<double>(floor), 256.0));
  if (cell < 0) cell += 256;
}

}  // namespace

float Mathf::LerpAngle(float a, float b, float t) {
  float delta = Repeat(b - a, 360.0f);
  // Turns the long way into the short one: from 350 to 10, Repeat gives 20 and the halfway result
  // is 360. The result is not wrapped back into 0..360.
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Close enough to finish, so the caller's own target value is returned, not an equivalent angle
  // a full turn away.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // A zero step would divide by zero in the overshoot correction below.
  if (!(deltaTime > 0.0f)) return current;
  // Keeps the division below finite when the smoothing time is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Taylor approximation of exp(-x), accurate enough for the step sizes games use.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance still to cover is what limits the speed; the target is then moved to
  // match, and the real one is kept for the overshoot test.
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  // Written back through the reference, so the caller must pass the same variable on each step for
  // the motion to stay smooth.
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step has passed the real target: rising and now above it, or not rising and now
  // at or below it. The value then lands on the target and the velocity becomes zero.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = (output - originalTo) / deltaTime;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
  // Moves the target to the equivalent angle nearest to current, so the damping never takes the
  // long way round.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
  // Written as a negated test so that a NaN length also returns 0.
  if (!(length > 0.0f)) return 0.0f;
  // The clamp catches t - floor(...) rounding up to length for tiny negative t.
  const float r = Clamp(t - std::floor(t / length) * length, 0.0f, length);
  // Keeps the result below length. Negative input wraps upward: Repeat(-30, 360) is 330.
  return r >= length ? 0.0f : r;
}

float Mathf::PingPong(float t, float length) {
  // Folds a sawtooth of twice the length into a triangle: with length 3, t = 4 stays 4 and gives 3
  // - |4 - 3| = 2.
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // The result lies above -180 and up to 180, so an exact half turn counts as positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance grows with the larger operand; the Epsilon term takes over near zero, where a
  // relative one would vanish.
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
  const float floor = std::floor(f);
  // Exact apart from tiny negative f, where rounding 1 + f cannot change which neighbour wins.
  const float fraction = f - floor;
  if (fraction < 0.5f) return floor;
  if (fraction > 0.5f) return floor + 1.0f;
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int Mathf::RoundToInt(float f) { return ToIntSaturated(Round(f)); }

int Mathf::SaturatingAdd(int a, int b) {
  // The sum is formed in 64 bits, where two ints cannot overflow, and then clamped.
  const std::int64_t total = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}
int Mathf::FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
int Mathf::CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  int power = 1;
  while (power < value && power < (1 << 30)) power <<= 1;
  // Powers of two map to themselves and 5 gives 8. Above 2^30 the answer stays 2^30, since another
  // doubling would overflow int.
  return power;
}

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 0) return 0;
  const int next = NextPowerOfTwo(value);
  if (next <= value) return next;  // value is a power of two, or beyond 2^30
  const int previous = next >> 1;
  // A tie goes up: 5 gives 4, but 6 is equally far from 4 and 8 and gives 8.
  return value - previous < next - value ? previous : next;
}

float Mathf::PerlinNoise(float x, float y) {
  int xi = 0, yi = 0;
  float xf = 0.0f, yf = 0.0f;
  Split(x, xi, xf);
  Split(y, yi, yf);
  const float u = Fade(xf);
  const float v = Fade(yf);
  // Hashes the four corners of the cell; chaining the lookups makes each hash depend on both
  // coordinates, and the pattern repeats every 256 units.
  const int aa = Perm(Perm(xi) + yi);
  const int ab = Perm(Perm(xi) + yi + 1);
  const int ba = Perm(Perm(xi + 1) + yi);
  const int bb = Perm(Perm(xi + 1) + yi + 1);
  // Each corner contributes its gradient applied to the offset from that corner. At whole
  // coordinates both offsets are 0, so the final result is exactly 0.5.
  const float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1.0f, yf), u);
  const float x2 = LerpUnclamped(Grad(ab, xf, yf - 1.0f), Grad(bb, xf - 1.0f, yf - 1.0f), u);
  // Raw 2D improved noise stays within about +-1.
  return Clamp01(0.5f + 0.5f * LerpUnclamped(x1, x2, v));
}

float Mathf::GammaToLinearSpace(float value) {
  // The straight segment near black also takes negative values, so pow does not get a negative
  // base.
  if (value <= 0.04045f) return value / 12.92f;
  return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
  // Inverse of the function above; the limit is the same joint seen from the linear side, 0.04045
  // / 12.92.
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace engine
