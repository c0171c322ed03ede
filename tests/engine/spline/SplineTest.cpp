/*
 * Checks the spline geometry by itself, without a world, on shapes whose answers can be worked out
 * by hand. Circles made from three spline types test length and projection, and a right-angled
 * corner with two equal legs tests frames, travel and distance. Percent is shared out evenly among
 * the segments, not by length, so it matches distance only where the segments are equally long.
 * The last test covers empty, single-point and coincident-point splines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/spline/Spline.h"

namespace engine {
namespace {

constexpr float kRadius = 5.0f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// A closed circle in the x-z plane, starting at +x and turning towards +z.
Spline Circle(SplineType type, int points) {
  std::vector<SplinePoint> p;
  // Handle length for a cubic quarter-circle, scaled to the arc each point spans.
  const float handle = kRadius * 4.0f / 3.0f * std::tan(kTwoPi / static_cast<float>(points) / 4.0f);
  for (int i = 0; i < points; ++i) {
    const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(points);
    const Vector3 pos(kRadius * std::cos(a), 0.0f, kRadius * std::sin(a));
    const Vector3 along(-std::sin(a), 0.0f, std::cos(a));
    // The direction has length 1, so the handle is exactly as long as computed: with four points,
    // 5 * 4/3 * tan(22.5 degrees), or about 2.76.
    p.push_back(SplinePoint::WithHandles(pos, along * handle));
  }
  // The loop stops one step short of the full turn. Closing the spline adds the last segment, so
  // the first point must not be repeated.
  return Spline(type, std::move(p), /*closed=*/true);
}

// (0,0,0) -> (10,0,0) -> (10,0,10).
Spline Corner() {
  return Spline(SplineType::Linear, {SplinePoint({0, 0, 0}), SplinePoint({10, 0, 0}), SplinePoint({10, 0, 10})});
}

struct CircleCase {
  const char* name;
  SplineType type;
  int points;
  // A fraction of the circumference: 3e-4 allows about 0.009 units on the 31.4-unit ring.
  float lengthTolerance;  // relative
  // An absolute distance in units, unlike the tolerance above.
  float radiusTolerance;
};

class CircleSpline : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleSpline, LengthIsTheCircumference) {
  const Spline s = Circle(GetParam().type, GetParam().points);
  EXPECT_NEAR(s.Length(), kTwoPi * kRadius, kTwoPi * kRadius * GetParam().lengthTolerance);
  // A quarter of the percent range is a quarter of the arc because the points are evenly spaced.
  // The tolerance is still taken from the whole circumference.
  EXPECT_NEAR(s.CalculateLength(0.0, 0.25), kTwoPi * kRadius / 4.0f, kTwoPi * kRadius * GetParam().lengthTolerance);
}

TEST_P(CircleSpline, ProjectionFindsTheNearestPointOnTheRing) {
  const Spline s = Circle(GetParam().type, GetParam().points);
  for (float degrees : {10.0f, 100.0f, 200.0f, 333.0f}) {
    const float a = degrees * Mathf::Deg2Rad;
    // Twice the radius out and one unit above the plane, so the nearest point of the ring lies at
    // the same angle.
    const Vector3 outside(2.0f * kRadius * std::cos(a), 1.0f, 2.0f * kRadius * std::sin(a));
    const double p = s.Project(outside);
    const Vector3 onRing = s.EvaluatePosition(p);
    EXPECT_NEAR(Vector3::Distance(onRing, Vector3(kRadius * std::cos(a), 0, kRadius * std::sin(a))), 0.0f,
                GetParam().radiusTolerance)
        << degrees;
    // Percent follows the angle: 333 degrees is 0.925, which on the four-point Bezier falls in the
    // closing segment.
    EXPECT_NEAR(p, degrees / 360.0, 0.01) << degrees;
  }
}

// A B-spline runs near its control points, not through them, so it gets the most points and the
// widest tolerances.
INSTANTIATE_TEST_SUITE_P(Types, CircleSpline,
                         ::testing::Values(CircleCase{"Bezier", SplineType::Bezier, 4, 3e-4f, 0.01f},
                                           CircleCase{"CatmullRom", SplineType::CatmullRom, 32, 2e-3f, 0.02f},
                                           CircleCase{"BSpline", SplineType::BSpline, 64, 1e-2f, 0.05f}),
                         [](const ::testing::TestParamInfo<CircleCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(Spline, LineLengthAndProjection) {
  const Spline s = Corner();
  EXPECT_FLOAT_EQ(s.Length(), 20.0f);
  // The nearest point is (5, 0, 0), and 5 of 20 units is 0.25. For (12, 0, 7) it is (10, 0, 7), 17
  // units along, or 0.85.
  EXPECT_NEAR(s.Project(Vector3(5, 3, 0)), 0.25, 1e-6);
  EXPECT_NEAR(s.Project(Vector3(12, 0, 7)), 0.85, 1e-6);
  EXPECT_NEAR(s.Project(Vector3(-4, 0, -4)), 0.0, 1e-9);
  // Restricted to the second leg, the nearest point of the first is out of reach.
  EXPECT_NEAR(s.Project(Vector3(5, 3, 0), 0.5, 1.0), 0.5, 1e-6);
  // Bounds given in reverse order mean the same range.
  EXPECT_NEAR(s.Project(Vector3(5, 3, 0), 1.0, 0.5), 0.5, 1e-6);
}

TEST(Spline, SampleFrameFollowsThePath) {
  const Spline s = Corner();
  const SplineSample first = s.Evaluate(0.25);
  EXPECT_EQ(first.position, Vector3(5, 0, 0));
  EXPECT_EQ(first.forward, Vector3(1, 0, 0));
  EXPECT_EQ(first.up, Vector3(0, 1, 0));
  // Right is up cross forward: for forward +x that is -z, and for forward +z on the second leg it
  // is +x.
  EXPECT_EQ(first.right, Vector3(0, 0, -1));
  EXPECT_DOUBLE_EQ(first.percent, 0.25);
  const SplineSample second = s.Evaluate(0.75);
  EXPECT_EQ(second.forward, Vector3(0, 0, 1));
  EXPECT_EQ(second.right, Vector3(1, 0, 0));
}

TEST(Spline, TravelAndDistanceConversions) {
  const Spline s = Corner();
  // 15 of 20 units, past the corner. Going back 10 from there leaves 5, or 0.25.
  EXPECT_NEAR(s.Travel(0.0, 15.0f), 0.75, 1e-6);
  EXPECT_NEAR(s.Travel(0.75, 10.0f, SplineDirection::Backward), 0.25, 1e-6);
  // Travel beyond an open end stops at 1, or at 0 going backward, and does not wrap.
  EXPECT_DOUBLE_EQ(s.Travel(0.9, 100.0f), 1.0);
  EXPECT_DOUBLE_EQ(s.Travel(0.1, 100.0f, SplineDirection::Backward), 0.0);
  EXPECT_NEAR(s.PercentToDistance(0.6), 12.0f, 1e-4f);
  EXPECT_NEAR(s.DistanceToPercent(12.0f), 0.6, 1e-6);
}

TEST(Spline, DistancesFollowArcLengthOnUnevenSegments) {
  // A short leg then a long one: percent is even per segment, distance is not.
  const Spline s(SplineType::Linear, {SplinePoint({0, 0, 0}), SplinePoint({1, 0, 0}), SplinePoint({10, 0, 0})});
  // Percent 0.5 is the middle point, only 1 unit along. Distance 5.5 is that unit plus 4.5, half
  // of the 9-unit second leg, so percent is 0.5 + 0.25.
  EXPECT_NEAR(s.PercentToDistance(0.5), 1.0f, 1e-5f);
  EXPECT_NEAR(s.DistanceToPercent(5.5f), 0.75, 1e-6);
}

TEST(Spline, InterpolatingTypesPassThroughTheirPoints) {
  std::vector<SplinePoint> points{SplinePoint({0, 0, 0}), SplinePoint({3, 2, 0}), SplinePoint({6, 0, 1}),
                                  SplinePoint({9, 4, 2})};
  for (SplineType type : {SplineType::Linear, SplineType::CatmullRom, SplineType::Bezier}) {
    const Spline s(type, points);
    for (int i = 0; i < 4; ++i) {
      // Four points make three segments, so point i sits at percent i / 3.
      EXPECT_LT(Vector3::Distance(s.EvaluatePosition(i / 3.0), points[static_cast<std::size_t>(i)].position), 1e-4f);
    }
  }
  // For a B-spline the test requires only the two ends to meet their points.
  const Spline b(SplineType::BSpline, points);
  EXPECT_LT(Vector3::Distance(b.EvaluatePosition(0.0), points.front().position), 1e-4f);
  EXPECT_LT(Vector3::Distance(b.EvaluatePosition(1.0), points.back().position), 1e-4f);
}

TEST(Spline, NormalsAndSizesInterpolate) {
  const Spline s(SplineType::Linear,
                 {SplinePoint({0, 0, 0}, Vector3::up(), 1.0f), SplinePoint({0, 0, 10}, Vector3::right(), 3.0f)});
  const SplineSample mid = s.Evaluate(0.5);
  EXPECT_FLOAT_EQ(mid.size, 2.0f);
  // Halfway between up and right points along (1, 1, 0); only the angle is compared, so its length
  // does not matter. Both normals are perpendicular to the +z path, and the blend must stay so.
  EXPECT_NEAR(Vector3::Angle(mid.up, Vector3(1, 1, 0)), 0.0f, 0.01f);
  EXPECT_NEAR(Vector3::Dot(mid.up, mid.forward), 0.0f, 1e-6f);
}

TEST(Spline, DegenerateSplinesAnswerWithoutFailing) {
  const Spline empty;
  EXPECT_EQ(empty.Evaluate(0.5).position, Vector3::zero());
  EXPECT_FLOAT_EQ(empty.Length(), 0.0f);
  EXPECT_DOUBLE_EQ(empty.Project(Vector3(1, 1, 1)), 0.0);
  // One point gives a place but no length, so any percent answers with that point and travel stays
  // at 0.
  const Spline single(SplineType::CatmullRom, {SplinePoint({1, 2, 3})});
  EXPECT_EQ(single.Evaluate(0.7).position, Vector3(1, 2, 3));
  EXPECT_DOUBLE_EQ(single.Travel(0.0, 5.0f), 0.0);
  // Two equal points leave no direction to normalise. Dividing by the zero length would give NaN,
  // so forward is checked to be a real number.
  const Spline repeated(SplineType::CatmullRom, {SplinePoint({1, 0, 0}), SplinePoint({1, 0, 0})});
  EXPECT_EQ(repeated.Evaluate(0.5).position, Vector3(1, 0, 0));
  EXPECT_FALSE(std::isnan(repeated.Evaluate(0.5).forward.x));
}

}  // namespace
}  // namespace engine
