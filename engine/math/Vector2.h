/*
 * Holds two floats by value and supplies the arithmetic built on them. Simple component work is
 * constexpr and inline here, while operations needing square roots, trigonometry or Mathf are
 * defined in the source file. The arithmetic returns new values; only the compound assignments,
 * Normalize, the mutable index operator and direct field writes change a vector in place.
 * SmoothDamp also writes through its velocity argument.
 */
#pragma once
// 2D vector of 32-bit floats. Y is up, X is right. Equality is exact; use Distance or Mathf::Approximately for
// tolerant comparisons.

#include <cassert>

namespace engine {

// A forward declaration is enough for the converting constructor's reference parameter, and it
// avoids a circular include, since Vector3.h includes this header.
struct Vector3;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}
  // Drops z; defined in Vector3.h.
  explicit constexpr Vector2(const Vector3& v);

  [[nodiscard]] static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  [[nodiscard]] static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  [[nodiscard]] static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  [[nodiscard]] static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  [[nodiscard]] static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  [[nodiscard]] static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // The range check exists only while asserts are enabled. With NDEBUG defined, every index other
  // than 0 selects y.
  [[nodiscard]] constexpr float operator[](int index) const {
    assert(index >= 0 && index < 2);
    return index == 0 ? x : y;
  }
  [[nodiscard]] constexpr float& operator[](int index) {
    assert(index >= 0 && index < 2);
    return index == 0 ? x : y;
  }

  // Needs no square root, so it is the cheaper choice for comparing lengths, provided the other
  // side is squared too: (3, 4) gives 25, to be compared with 5 * 5.
  [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y; }
  [[nodiscard]] float magnitude() const;
  // Unit vector, or zero when the magnitude is below 1e-5.
  [[nodiscard]] Vector2 normalized() const;
  void Normalize() { *this = normalized(); }

  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(Vector2 o) { x *= o.x; y *= o.y; return *this; }
  constexpr Vector2& operator/=(Vector2 o) { x /= o.x; y /= o.y; return *this; }
  // s is passed by value, so v *= v.x still scales y by the old x after x has changed.
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }

  // Compares floats member by member, so 0 equals -0 and a vector holding NaN is unequal even to
  // itself.
  friend constexpr bool operator==(Vector2, Vector2) = default;

  [[nodiscard]] static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  [[nodiscard]] static float Distance(Vector2 a, Vector2 b);
  [[nodiscard]] static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  // A t outside [0, 1] extrapolates along the line: from 0 to 10, t = 1.5 gives 15.
  [[nodiscard]] static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Lands exactly on target once it is within reach; a negative maxDistanceDelta moves away from
  // it.
  [[nodiscard]] static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  [[nodiscard]] static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  [[nodiscard]] static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Zero when onNormal is (near) zero.
  [[nodiscard]] static Vector2 Project(Vector2 v, Vector2 onNormal);
  // Unsigned angle in degrees, [0, 180]; 0 if either vector is (near) zero.
  [[nodiscard]] static float Angle(Vector2 from, Vector2 to);
  // Positive when turning counter-clockwise from `from` to `to`.
  [[nodiscard]] static float SignedAngle(Vector2 from, Vector2 to);
  // Expects a unit inNormal, since its length is not divided out. Direction (1, -1) on normal (0,
  // 1) has dot -1, so f = 2 and the result is (1, 1).
  [[nodiscard]] static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
    const float f = -2.0f * Dot(inNormal, inDirection);
    return {f * inNormal.x + inDirection.x, f * inNormal.y + inDirection.y};
  }
  // Rotated 90 degrees counter-clockwise.
  [[nodiscard]] static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2). If
  // a comparison involves NaN it is false and b's component is taken.
  [[nodiscard]] static constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  [[nodiscard]] static constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
  // See Mathf::SmoothDamp.
  [[nodiscard]] static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                                          float smoothTime, float maxSpeed, float deltaTime);
};

[[nodiscard]] constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
[[nodiscard]] constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
[[nodiscard]] constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// No component of b is tested for zero; with IEEE floats a zero there yields infinity or NaN.
[[nodiscard]] constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
[[nodiscard]] constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
[[nodiscard]] constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
[[nodiscard]] constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
[[nodiscard]] constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }

}  // namespace engine
