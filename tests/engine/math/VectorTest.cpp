#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

using test::Near;

TEST(Vector3, AxesFormALeftHandedBasis) {
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
  EXPECT_EQ(-Vector3::forward(), Vector3::back());
  EXPECT_EQ(-Vector3::right(), Vector3::left());
  EXPECT_EQ(-Vector3::up(), Vector3::down());
}

TEST(Vector3, NormalizedIsZeroForTinyVectors) {
  EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero());
  EXPECT_EQ(Vector2(0.0f, 5e-6f).normalized(), Vector2::zero());
  EXPECT_TRUE(Near(Vector3(3.0f, 0.0f, 4.0f).normalized(), {0.6f, 0.0f, 0.8f}));
  EXPECT_FLOAT_EQ(Vector3(2.0f, 3.0f, 6.0f).magnitude(), 7.0f);
  EXPECT_FLOAT_EQ(Vector4(1.0f, 1.0f, 1.0f, 1.0f).magnitude(), 2.0f);
}

TEST(Vector3, AnglesInDegrees) {
  struct Case {
    Vector3 from, to, axis;
    float angle, signedAngle;
  };
  const Case cases[] = {
      {Vector3::forward(), Vector3::right(), Vector3::up(), 90.0f, 90.0f},
      {Vector3::forward(), Vector3::left(), Vector3::up(), 90.0f, -90.0f},
      {Vector3::forward(), Vector3::back(), Vector3::up(), 180.0f, 180.0f},
      {Vector3::up(), {0.0f, 1.0f, 1.0f}, Vector3::right(), 45.0f, 45.0f},
      {Vector3::up(), Vector3::up() * 3.0f, Vector3::right(), 0.0f, 0.0f},
      {Vector3::zero(), Vector3::up(), Vector3::right(), 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
  }
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::Angle({1.0f, 1.0f}, Vector2::left()), 135.0f, 1e-4f);
}

TEST(Vector3, ProjectionsAndReflection) {
  const Vector3 v{3.0f, 4.0f, 5.0f};
  EXPECT_TRUE(Near(Vector3::Project(v, Vector3::up() * 2.0f), {0.0f, 4.0f, 0.0f}));
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up()), {3.0f, 0.0f, 5.0f}));
  EXPECT_TRUE(Near(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up()), {1.0f, 1.0f, 0.0f}));
  EXPECT_EQ(Vector2::Reflect({1.0f, -2.0f}, Vector2::up()), Vector2(1.0f, 2.0f));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.0f, 10.0f, 0.0f}, 2.0f), {0.0f, 2.0f, 0.0f}));
  EXPECT_EQ(Vector3::ClampMagnitude(v, 100.0f), v);
  EXPECT_EQ(Vector3::Scale(v, {2.0f, 0.0f, -1.0f}), Vector3(6.0f, 0.0f, -5.0f));
}

TEST(Vector3, LerpAndMoveTowardsStopAtTheTarget) {
  const Vector3 a{0.0f, 0.0f, 0.0f};
  const Vector3 b{10.0f, 0.0f, 0.0f};
  EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15.0f, 0.0f, 0.0f));
  EXPECT_EQ(Vector3::MoveTowards(a, b, 4.0f), Vector3(4.0f, 0.0f, 0.0f));
  EXPECT_EQ(Vector3::MoveTowards(a, b, 40.0f), b);
  EXPECT_EQ(Vector2::MoveTowards({0.0f, 0.0f}, {0.0f, 3.0f}, 1.0f), Vector2(0.0f, 1.0f));
  EXPECT_EQ(Vector3::Min({1.0f, 5.0f, -2.0f}, {2.0f, 3.0f, -4.0f}), Vector3(1.0f, 3.0f, -4.0f));
  EXPECT_EQ(Vector3::Max({1.0f, 5.0f, -2.0f}, {2.0f, 3.0f, -4.0f}), Vector3(2.0f, 5.0f, -2.0f));
}

TEST(Vector3, OperatorsAndConversions) {
  Vector3 v{1.0f, 2.0f, 3.0f};
  v += {1.0f, 1.0f, 1.0f};
  v *= 2.0f;
  EXPECT_EQ(v, Vector3(4.0f, 6.0f, 8.0f));
  EXPECT_EQ(v / 2.0f, Vector3(2.0f, 3.0f, 4.0f));
  EXPECT_EQ(v / Vector3(4.0f, 3.0f, 2.0f), Vector3(1.0f, 2.0f, 4.0f));
  EXPECT_EQ(0.5f * v * Vector3(1.0f, 0.0f, 2.0f), Vector3(2.0f, 0.0f, 8.0f));
  v[1] = 9.0f;
  EXPECT_EQ(v[1], 9.0f);
  EXPECT_EQ(v[2], 8.0f);
  EXPECT_NE(v, Vector3::zero());
  EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(Vector2(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
  EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f), 1.0f).xyz(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
  const Vector3 target{4.0f, -2.0f, 7.0f};
  Vector3 value{-1.0f, 3.0f, 0.0f};
  Vector3 velocity;
  const Vector3 direction = (target - value).normalized();
  for (int step = 0; step < 1000; ++step) {
    value = Vector3::SmoothDamp(value, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
    ASSERT_GE(Vector3::Dot(target - value, direction), 0.0f) << "overshot at step " << step;
  }
  EXPECT_TRUE(Near(value, target, 1e-4f));

  Vector2 value2{0.0f, 0.0f};
  Vector2 velocity2;
  EXPECT_EQ(Vector2::SmoothDamp(value2, {1.0f, 1.0f}, velocity2, 0.25f, Mathf::Infinity, 0.0f), value2);
  EXPECT_EQ(velocity2, Vector2::zero());
}

}  // namespace
}  // namespace engine
