/*
 * Holds three floats by value, with the same split as Vector2: constexpr component arithmetic
 * inline, and anything needing square roots, trigonometry or Mathf in the source file. It builds
 * on Vector2.h and completes the Vector3-to-Vector2 conversion declared there. Conversions between
 * the two sizes are explicit in both directions, so a component is not dropped or added silently.
 * Cross and the signed angle depend on each other's sign convention and must change together.
 */
#pragma once
// 3D vector of 32-bit floats in a left-handed space: X right, Y up, Z forward, so Cross(up, forward) is right.
// Equality is exact; use Distance or Mathf::Approximately for tolerant comparisons.

#include <cassert>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
  // z keeps its member default of 0.
  constexpr Vector3(float xValue, float yValue) : x(xValue), y(yValue) {}
  // z = 0.
  explicit constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

  [[nodiscard]] static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  [[nodiscard]] static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  [[nodiscard]] static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  [[nodiscard]] static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  [[nodiscard]] static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  [[nodiscard]] static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  [[nodiscard]] static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  [[nodiscard]] static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  // With asserts compiled out, any index other than 0 or 1 selects z, including negative ones.
  [[nodiscard]] constexpr float operator[](int index) const {
    assert(index >= 0 && index < 3);
    return index == 0 ? x : (index == 1 ? y : z);
  }
  // Returns a reference into this vector, so it is valid only as long as the vector itself.
  [[nodiscard]] constexpr float& operator[](int index) {
    assert(index >= 0 && index < 3);
    return index == 0 ? x : (index == 1 ? y : z);
  }

  // Compare this with a squared length to avoid a square root: (1, 2, 2) gives 9, which matches a
  // length of 3.
  [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  [[nodiscard]] float magnitude() const;
  // Unit vector, or zero when the magnitude is below 1e-5.
  [[nodiscard]] Vector3 normalized() const;
  void Normalize() { *this = normalized(); }

  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(Vector3 o) { x *= o.x; y *= o.y; z *= o.z; return *this; }
  constexpr Vector3& operator/=(Vector3 o) { x /= o.x; y /= o.y; z /= o.z; return *this; }
  // The scalar is a copy, so v *= v.x uses the old x for all three components.
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }

  friend constexpr bool operator==(Vector3, Vector3) = default;

  [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The result is perpendicular to both inputs and is zero when they are parallel. Order matters:
  // swapping a and b flips the sign, which would also flip SignedAngle. Its length is |a||b| times
  // the sine of the angle between them, so two unit inputs give a unit result only when
  // perpendicular.
  [[nodiscard]] static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  [[nodiscard]] static float Distance(Vector3 a, Vector3 b);
  [[nodiscard]] static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  // Does not limit t, so values below 0 or above 1 continue past a or b. Lerp clamps t first and
  // then calls this.
  [[nodiscard]] static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Moves at most maxDistanceDelta in a straight line, rather than that much on each axis.
  [[nodiscard]] static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  [[nodiscard]] static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Zero when onNormal is (near) zero.
  [[nodiscard]] static Vector3 Project(Vector3 v, Vector3 onNormal);
  [[nodiscard]] static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  // Unsigned angle in degrees, [0, 180]; 0 if either vector is (near) zero.
  [[nodiscard]] static float Angle(Vector3 from, Vector3 to);
  // Angle signed by which side of the plane through `axis` the turn goes (positive for a turn about +axis).
  [[nodiscard]] static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // Mirrors inDirection about the plane of inNormal, which must have unit length: with a normal of
  // length 2, f doubles and the added normal doubles too, making the correction four times too
  // large.
  [[nodiscard]] static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
    const float f = -2.0f * Dot(inNormal, inDirection);
    return {f * inNormal.x + inDirection.x, f * inNormal.y + inDirection.y, f * inNormal.z + inDirection.z};
  }
  // Taken per component; together with Max it gives the two corners of the axis-aligned box around
  // a and b.
  [[nodiscard]] static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  [[nodiscard]] static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  // See Mathf::SmoothDamp.
  [[nodiscard]] static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                                          float smoothTime, float maxSpeed, float deltaTime);
};

// Defined here because reading v.x and v.y needs the complete Vector3. Code that converts a
// Vector3 to Vector2 must therefore include this header, not just Vector2.h.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

[[nodiscard]] constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
[[nodiscard]] constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// Component-wise, like Scale; use Dot or Cross for the geometric products.
[[nodiscard]] constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
[[nodiscard]] constexpr Vector3 operator/(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
[[nodiscard]] constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
[[nodiscard]] constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
[[nodiscard]] constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
// s is not checked; normalized() is the form that handles a zero length.
[[nodiscard]] constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }

}  // namespace engine
