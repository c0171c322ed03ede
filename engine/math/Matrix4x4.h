#pragma once
// 4x4 float matrix, column-major: m[col * 4 + row], ready for glUniformMatrix4fv without transposing.
// Transforms act on column vectors (M * v), so A * B applies B first.
//
// Projection follows OpenGL: Perspective and Ortho expect a right-handed view space (the camera looks down -Z)
// and map to clip space with z in [-1, 1]. The world is left-handed (Z forward), so a camera's view matrix is
// Scale(1, 1, -1) * LookAt(...).inverse(), the flip that common engines put in worldToCameraMatrix.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  float m[16] = {};

  [[nodiscard]] static constexpr Matrix4x4 zero() { return {}; }
  [[nodiscard]] static constexpr Matrix4x4 identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
  }

  [[nodiscard]] constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
  [[nodiscard]] constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
  [[nodiscard]] constexpr const float* data() const { return m; }
  [[nodiscard]] constexpr float* data() { return m; }

  [[nodiscard]] constexpr Vector4 GetColumn(int col) const {
    return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]};
  }
  constexpr void SetColumn(int col, Vector4 v) {
    m[col * 4] = v.x; m[col * 4 + 1] = v.y; m[col * 4 + 2] = v.z; m[col * 4 + 3] = v.w;
  }
  [[nodiscard]] constexpr Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
  constexpr void SetRow(int row, Vector4 v) { m[row] = v.x; m[4 + row] = v.y; m[8 + row] = v.z; m[12 + row] = v.w; }
  // Translation part (the fourth column).
  [[nodiscard]] constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

  [[nodiscard]] static Matrix4x4 Translate(Vector3 position);
  [[nodiscard]] static Matrix4x4 Rotate(Quaternion rotation);
  [[nodiscard]] static Matrix4x4 Scale(Vector3 scale);
  // Scale, then rotate, then translate.
  [[nodiscard]] static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // OpenGL perspective projection (see the top of this file). fov is vertical, in degrees.
  [[nodiscard]] static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  // OpenGL orthographic projection (see the top of this file).
  [[nodiscard]] static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // The object-to-world transform of something at `from` looking at `to` (not a view matrix: invert it for
  // one). Same as TRS(from, LookRotation(to - from, up), one).
  [[nodiscard]] static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

  // The zero matrix when this one is singular.
  [[nodiscard]] Matrix4x4 inverse() const;
  [[nodiscard]] Matrix4x4 transpose() const;
  [[nodiscard]] float determinant() const;
  [[nodiscard]] bool isIdentity() const { return *this == identity(); }

  // Full projective transform: divides by the resulting w.
  [[nodiscard]] Vector3 MultiplyPoint(Vector3 point) const;
  // Affine transform (ignores the bottom row); the usual way to move points by a TRS matrix.
  [[nodiscard]] Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Rotation and scale only, no translation.
  [[nodiscard]] Vector3 MultiplyVector(Vector3 vector) const;

  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

[[nodiscard]] Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
[[nodiscard]] Vector4 operator*(const Matrix4x4& a, Vector4 v);

}  // namespace engine
