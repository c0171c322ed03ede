#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"

namespace engine {
namespace {

using test::Near;
using test::SameAngle;
using test::SameRotation;

TEST(Quaternion, RotatesVectorsLikeTheLeftHandedConvention) {
  struct Case {
    Quaternion rotation;
    Vector3 input, expected;
  };
  const Case cases[] = {
      {Quaternion::AngleAxis(90, Vector3::up()), Vector3::forward(), Vector3::right()},
      {Quaternion::AngleAxis(-90, Vector3::up()), Vector3::forward(), Vector3::left()},
      {Quaternion::AngleAxis(90, Vector3::right()), Vector3::up(), Vector3::forward()},
      {Quaternion::AngleAxis(90, Vector3::forward()), Vector3::right(), Vector3::up()},
      {Quaternion::AngleAxis(180, Vector3::up()), Vector3::right(), Vector3::left()},
      {Quaternion::AngleAxis(120, {1, 1, 1}), {1, 0, 0}, {0, 1, 0}},
      {Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
      {Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},
      {Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},
      // Z applies first, then X, then Y.
      {Quaternion::Euler(0, 90, 90), Vector3::up(), Vector3::forward()},
      {Quaternion::Euler(90, 0, 90), Vector3::right(), Vector3::forward()},
      {Quaternion::identity(), {1, 2, 3}, {1, 2, 3}},
      {Quaternion::AngleAxis(30, Vector3::zero()), {1, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(c.rotation * c.input, c.expected));
  }
}

TEST(Quaternion, CompositionAppliesTheRightOperandFirst) {
  const Quaternion yaw = Quaternion::Euler(0, 90, 0);
  const Quaternion pitch = Quaternion::Euler(90, 0, 0);
  const Vector3 v = Vector3::up();
  EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v)));
  EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 40, 50), Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) *
                                                               Quaternion::Euler(0, 0, 50)));
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
  struct Case {
    Vector3 input, expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},     {{-30, 45, 60}, {330, 45, 60}},
      {{0, -90, 0}, {0, 270, 0}},       {{45, 180, -170}, {45, 180, 190}}, {{0, 360, 0}, {0, 0, 0}},
      {{89, 10, 20}, {89, 10, 20}},     {{-89.5f, 200, 300}, {270.5f, 200, 300}},
      {{0, 0, 720.5f}, {0, 0, 0.5f}},   {{120, 0, 0}, {60, 180, 180}},  // x beyond 90 folds over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler(" << c.input.x << ", " << c.input.y << ", " << c.input.z << ")");
    const Quaternion q = Quaternion::Euler(c.input);
    const Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
      EXPECT_TRUE(SameAngle(e[i], c.expected[i])) << "axis " << i;
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
  }
}

TEST(Quaternion, EulerAnglesAtGimbalLockFoldZIntoY) {
  struct Case {
    Vector3 input, expected;
  };
  const Case cases[] = {
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 0, 30}, {90, 330, 0}},    // at x = +90 only y - z is defined
      {{-90, 30, 20}, {270, 50, 0}},  // at x = -90 only y + z is defined
      {{270, 10, 0}, {270, 10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler(" << c.input.x << ", " << c.input.y << ", " << c.input.z << ")");
    const Quaternion q = Quaternion::Euler(c.input);
    const Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameAngle(e[i], c.expected[i], 0.05f)) << "axis " << i;
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f));
  }
}

TEST(Quaternion, LookRotation) {
  struct Case {
    Vector3 forward, up;
    Quaternion expected;
  };
  const Case cases[] = {
      {Vector3::forward(), Vector3::up(), Quaternion::identity()},
      {Vector3::right(), Vector3::up(), Quaternion::Euler(0, 90, 0)},
      {Vector3::back(), Vector3::up(), Quaternion::Euler(0, 180, 0)},
      {{1, 0, 1}, Vector3::up(), Quaternion::Euler(0, 45, 0)},
      {Vector3::up(), Vector3::back(), Quaternion::Euler(-90, 0, 0)},
      {Vector3::forward(), Vector3::right(), Quaternion::Euler(0, 0, -90)},
      {Vector3::forward(), {0, 1, 1}, Quaternion::identity()},  // up need not be perpendicular
      {{0, -1, 1}, Vector3::up(), Quaternion::Euler(45, 0, 0)},
      {Vector3::zero(), Vector3::up(), Quaternion::identity()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(c.forward, c.up), c.expected));
  }
}

TEST(Quaternion, LookRotationAlongUpStillFacesForward) {
  for (const Vector3 direction : {Vector3::up(), Vector3::down(), Vector3{0, 5, 0}}) {
    const Quaternion q = Quaternion::LookRotation(direction);
    EXPECT_TRUE(Near(q * Vector3::forward(), direction.normalized()));
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
}

TEST(Quaternion, FromToRotationTakesFromOntoTo) {
  const Vector3 pairs[][2] = {{Vector3::forward(), Vector3::up()}, {{1, 2, 3}, {-3, 0.5f, 2}},
                              {Vector3::right(), Vector3::left()}, {Vector3::up(), Vector3::down()},
                              {{1, 1, 0}, {2, 2, 0}}};
  for (const auto& pair : pairs) {
    const Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
    EXPECT_TRUE(Near(q * pair[0].normalized(), pair[1].normalized()));
  }
}

TEST(Quaternion, InverseAndAngleAxisRoundTrip) {
  const Quaternion q = Quaternion::Euler(25, -70, 140);
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}));

  float angle = 0.0f;
  Vector3 axis;
  Quaternion::AngleAxis(75.0f, {0, 3, 4}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 75.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, {0, 0.6f, 0.8f}));
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(axis, Vector3::right());
}

TEST(Quaternion, AngleSlerpAndRotateTowards) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 50, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 40.0f, 1e-3f);
  EXPECT_EQ(Quaternion::Angle(a, Quaternion{-a.x, -a.y, -a.z, -a.w}), 0.0f);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 20, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b));
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 70, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 30, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 15.0f), Quaternion::Euler(0, 25, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 90.0f), b));
  // Slerp takes the short way even when the quaternions sit in opposite hemispheres.
  const Quaternion farB = Quaternion::Euler(0, 350, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), farB, 0.5f), Quaternion::Euler(0, -5, 0)));
}

}  // namespace
}  // namespace engine
