/*
 * Checks matrix composition, inversion, storage order and the projection and look-at builders. The
 * transform tests share TrsCases and compare each matrix with the same steps done by quaternion
 * and vector operations. Near and NearIdentity absorb rounding, while values that should come
 * through untouched are compared exactly.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace engine {
namespace {

using test::Near;

struct TrsCase {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// No scale component is zero, because the tests invert each matrix. Uneven scales combined with
// rotation make a wrong order of the factors show up.
constexpr TrsCase TrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, -2, 3}, {30, 45, 60}, {1, 1, 1}},
    {{-10, 5, 0.5f}, {-80, 170, 10}, {2, 0.5f, 3}},
    {{100, 0, -50}, {0, 90, 0}, {-1, 1, 1}},  // mirrored
};

::testing::AssertionResult NearIdentity(const Matrix4x4& m) {
  const Matrix4x4 id = Matrix4x4::identity();
  for (int i = 0; i < 16; ++i) {
    if (Mathf::Abs(m.m[i] - id.m[i]) > 1e-4f) {
      return ::testing::AssertionFailure() << "element " << i << " = " << m.m[i];
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(Matrix4x4, TrsTimesInverseIsIdentity) {
  for (const TrsCase& c : TrsCases) {
    const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
    // Multiplied from both sides, so a matrix that only undoes the transform in one order is
    // caught.
    EXPECT_TRUE(NearIdentity(m * m.inverse()));
    EXPECT_TRUE(NearIdentity(m.inverse() * m));
  }
}

TEST(Matrix4x4, TrsMatchesScaleThenRotateThenTranslate) {
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 4}};
  for (const TrsCase& c : TrsCases) {
    const Quaternion q = Quaternion::Euler(c.euler);
    const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    EXPECT_EQ(m.GetPosition(), c.position);
    for (const Vector3& p : points) {
      // Scale acts first in the object's own axes, then rotation, then the offset. Rotating before
      // an uneven scale would give a different point.
      const Vector3 expected = c.position + q * Vector3::Scale(c.scale, p);
      EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-4f));
      EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-4f));
      // Directions have no position, so the offset is left out.
      EXPECT_TRUE(Near(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p), 1e-4f));
    }
    // The rightmost factor is applied to a point first, hence translation stands on the left.
    const Matrix4x4 composed =
        Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale);
    EXPECT_TRUE(NearIdentity(composed * m.inverse()));
  }
}

TEST(Matrix4x4, StorageIsColumnMajor) {
  const Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
  // Elements run down the columns: column 3 starts at 3 * 4 = 12 and holds the translation.
  EXPECT_EQ(m.data()[12], 7.0f);
  EXPECT_EQ(m.data()[13], 8.0f);
  EXPECT_EQ(m.data()[14], 9.0f);
  EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
  EXPECT_EQ(m.transpose().GetRow(3), Vector4(7, 8, 9, 1));
  Matrix4x4 n = Matrix4x4::identity();
  n.SetColumn(1, {1, 2, 3, 4});
  // Arguments are row, then column; the same element is at 1 * 4 + 2 = 6 in the array.
  EXPECT_EQ(n(2, 1), 3.0f);
  EXPECT_EQ(n.m[1 * 4 + 2], 3.0f);
  EXPECT_TRUE(Matrix4x4::identity().isIdentity());
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
  // Flattening y loses information, so no inverse exists; the zero matrix is returned as the
  // answer.
  const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
  EXPECT_EQ(flat.determinant(), 0.0f);
  EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
  EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToClipRange) {
  const Matrix4x4 p = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
  // Right-handed view space: the camera looks down -z.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.3f}).z, -1.0f, 1e-4f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -1000.0f}).z, 1.0f, 1e-4f);
  // Half of the 60 degree vertical view is 30 degrees, so at depth 10 the top edge is 10 *
  // tan(30), about 5.77. The right edge is 16/9 times that, about 10.26, and both must land on 1.
  const float halfHeight = 10.0f * Mathf::Tan(30.0f * Mathf::Deg2Rad);
  EXPECT_NEAR(p.MultiplyPoint({0, halfHeight, -10.0f}).y, 1.0f, 1e-4f);
  EXPECT_NEAR(p.MultiplyPoint({halfHeight * 16.0f / 9.0f, 0, -10.0f}).x, 1.0f, 1e-4f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipRange) {
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 100.0f);
  // Opposite corners of the box. The near and far distances are positive, but the points lie at
  // negative z.
  EXPECT_TRUE(Near(o.MultiplyPoint({-4, -3, -0.1f}), {-1, -1, -1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({4, 3, -100.0f}), {1, 1, 1}));
}

TEST(Matrix4x4, LookAtIsTheObjectTransformFacingTheTarget) {
  const Vector3 from{1, 2, 3};
  // to - from is (3, 0, -4): its length is 5, which gives the local z below, and it is level, so
  // the up axis stays exactly up.
  const Vector3 to{4, 2, -1};
  const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up());
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::zero()), from));
  // Unlike the view space of the projections, an object looks along its +z axis.
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), (to - from).normalized()));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up()), Vector3::up()));
  // Its inverse brings the target onto the local +z axis.
  const Vector3 local = m.inverse().MultiplyPoint3x4(to);
  EXPECT_TRUE(Near(local, {0, 0, 5}, 1e-4f));
}

}  // namespace
}  // namespace engine
