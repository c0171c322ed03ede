/*
 * Holds four floats by value, with inline component arithmetic and the square-root operations in
 * the source file. The fourth component gets no special treatment: lengths, dot products,
 * interpolation and equality include w exactly like x, y and z. Code holding homogeneous points
 * must therefore drop or divide by w itself when it wants a 3D result. Construction from the
 * smaller vectors is explicit, and components not supplied become 0.
 */
#pragma once
// 4D vector of 32-bit floats: homogeneous points, matrix columns and packed shader values.

#include <cassert>

#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}
  // w stays 0, so the result behaves as a direction under a homogeneous transform: a translation
  // does not move it.
  constexpr Vector4(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
  // w = 0 unless given (pass 1 for a point).
  explicit constexpr Vector4(Vector3 v, float wValue = 0.0f) : x(v.x), y(v.y), z(v.z), w(wValue) {}
  // Both z and w stay 0.
  explicit constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}

  [[nodiscard]] static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  [[nodiscard]] static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Drops w / z and w.
  [[nodiscard]] constexpr Vector3 xyz() const { return {x, y, z}; }
  [[nodiscard]] constexpr Vector2 xy() const { return {x, y}; }

  // Indices 0 to 3 map to x, y, z, w. Without asserts, any other index falls through to w.
  [[nodiscard]] constexpr float operator[](int index) const {
    assert(index >= 0 && index < 4);
    return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
  }
  [[nodiscard]] constexpr float& operator[](int index) {
    assert(index >= 0 && index < 4);
    return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
  }

  // Includes w, so a point (1, 2, 2) with w = 1 gives 10, not 9. Take xyz() first for the 3D
  // length.
  [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  [[nodiscard]] float magnitude() const;
  // Unit vector, or zero when the magnitude is below 1e-5.
  [[nodiscard]] Vector4 normalized() const;
  // Scales w along with the rest; this is not the homogeneous divide that brings w to 1.
  void Normalize() { *this = normalized(); }

  constexpr Vector4& operator+=(Vector4 o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }
  constexpr Vector4& operator-=(Vector4 o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }
  constexpr Vector4& operator*=(Vector4 o) { x *= o.x; y *= o.y; z *= o.z; w *= o.w; return *this; }
  constexpr Vector4& operator/=(Vector4 o) { x /= o.x; y /= o.y; z /= o.z; w /= o.w; return *this; }
  constexpr Vector4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }
  // The by-value s makes v /= v.w work: w is overwritten last, but the divisor would be a copy in
  // any case.
  constexpr Vector4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }

  friend constexpr bool operator==(Vector4, Vector4) = default;

  // With a plane stored as (normal, d) and a point with w = 1, this evaluates dot(normal, point) +
  // d.
  [[nodiscard]] static constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  [[nodiscard]] static float Distance(Vector4 a, Vector4 b);
  [[nodiscard]] static Vector4 Lerp(Vector4 a, Vector4 b, float t);
  // Interpolates w too, so blending a w = 1 point with a w = 0 direction at t = 0.5 gives w = 0.5.
  [[nodiscard]] static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  [[nodiscard]] static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
  [[nodiscard]] static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  // Gives zero when the squared length of onNormal is below Mathf::Epsilon.
  [[nodiscard]] static Vector4 Project(Vector4 v, Vector4 onNormal);
  // Each component is chosen independently, w included; on a NaN comparison b's component is used.
  [[nodiscard]] static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
  }
  [[nodiscard]] static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
  }
};

[[nodiscard]] constexpr Vector4 operator+(Vector4 a, Vector4 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
[[nodiscard]] constexpr Vector4 operator-(Vector4 a, Vector4 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
// Multiplies matching components and yields a vector; Dot is the one that sums them.
[[nodiscard]] constexpr Vector4 operator*(Vector4 a, Vector4 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
[[nodiscard]] constexpr Vector4 operator/(Vector4 a, Vector4 b) {
  return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
}
[[nodiscard]] constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
[[nodiscard]] constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
[[nodiscard]] constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
// Dividing by the vector's own w gives the homogeneous divide: (2, 4, 6, 2) / 2 is (1, 2, 3, 1). A
// zero s is not tested for.
[[nodiscard]] constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }

}  // namespace engine
