#pragma once
// Rotation as a unit quaternion (x, y, z, w). Angles are degrees. Euler angles apply Z first, then X, then Y
// (q = qy * qx * qz), and a positive angle about an axis turns clockwise when looking along that axis, as
// befits the left-handed, Y-up space: AngleAxis(90, up) turns forward into right.
// Equality is exact; compare rotations with Angle or Dot.

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}

  [[nodiscard]] static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  [[nodiscard]] static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  [[nodiscard]] static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Each angle in [0, 360). Near x = +-90 (gimbal lock) the z angle is folded into y and reads 0.
  [[nodiscard]] Vector3 eulerAngles() const;

  // Identity for a (near) zero axis; the axis need not be unit length.
  [[nodiscard]] static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
  // angleDegrees in [0, 360]; axis is unit length ((1, 0, 0) for the identity).
  void ToAngleAxis(float& angleDegrees, Vector3& axis) const;

  // Rotation whose forward is `forward` and whose up is as close to `upwards` as possible. Identity for a zero
  // forward; when forward and up are parallel the result turns forward onto `forward` by the shortest arc.
  [[nodiscard]] static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
  // Shortest-arc rotation taking the direction `from` onto `to`.
  [[nodiscard]] static Quaternion FromToRotation(Vector3 from, Vector3 to);

  [[nodiscard]] static Quaternion Inverse(Quaternion q);
  [[nodiscard]] static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations, [0, 180].
  [[nodiscard]] static float Angle(Quaternion a, Quaternion b);
  [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  [[nodiscard]] static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear blend along the shorter path; cheaper than Slerp, uneven speed.
  [[nodiscard]] static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  [[nodiscard]] static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Steps from towards to by at most maxDegreesDelta.
  [[nodiscard]] static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  // Identity when the quaternion is (near) zero.
  [[nodiscard]] Quaternion normalized() const;
  [[nodiscard]] static Quaternion Normalize(Quaternion q) { return q.normalized(); }
  void Normalize() { *this = normalized(); }

  friend constexpr bool operator==(Quaternion, Quaternion) = default;
};

// lhs * rhs applies rhs first, then lhs.
[[nodiscard]] constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }

// Rotates a vector; q is taken to be unit length.
[[nodiscard]] constexpr Vector3 operator*(Quaternion q, Vector3 v) {
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace engine
