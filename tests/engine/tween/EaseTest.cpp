/*
 * Checks easing curves by value, by name and as read from JSON. One parameterised test compares
 * Evaluate with numbers worked out by hand, and two loops over the enum check the curve ends and
 * the names. The loops cast plain integers to Ease, so they need its values to be contiguous, with
 * Custom last; an ease added before Custom is then covered by both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseJson.h"

namespace engine {
namespace {

// One point on a curve. expected may lie outside 0 to 1, as it does for the Back and Elastic
// eases.
struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Builds names such as OutBack_at_50. GoogleTest wants them unique and made of letters, digits and
// underscores, so t is written as a whole percentage; two points of one ease must differ in it.
// lround keeps a product just below a whole number from being cut down to the one before.
std::string CaseName(const ::testing::TestParamInfo<EaseCase>& info) {
  std::string name(EaseName(info.param.ease));
  name += "_at_" + std::to_string(static_cast<int>(std::lround(info.param.t * 100)));
  return name;
}

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

// Closed forms worked by hand from the standard definitions.
const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 1.0f - 0.70710678f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::InExpo, 0.0f, 0.0f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::OutExpo, 1.0f, 1.0f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 1.0f - 0.8660254f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    // Back with the usual overshoot 1.70158: OutBack(0.5) = 1 - 2.70158/8 + 1.70158/4.
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.75f, 1.0996818f},
    // Elastic with amplitude 1 and period 0.3: 2^-5 * sin(0.425 * 2pi / 0.3) + 1 = 1 + 1/32 * 0.5.
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.25f, 0.47265625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST_P(EaseValues, MatchesTheClosedForm) {
  const EaseCase& c = GetParam();
  // The bounce rows show how the variants hang together: OutBounce(0.5) = 0.765625, InBounce(0.5)
  // = 1 - 0.765625 = 0.234375, and InOutBounce(0.25) is half of that, 0.1171875.
  EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6f);
}

INSTANTIATE_TEST_SUITE_P(KnownPoints, EaseValues, ::testing::ValuesIn(kCases), CaseName);

// The bare exponential 2^(10(t - 1)) gives about 0.001 at t = 0, far beyond this tolerance, so
// such curves need their ends treated apart.
TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (int e = static_cast<int>(Ease::Linear); e < static_cast<int>(Ease::Custom); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << EaseName(ease);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << EaseName(ease);
  }
}

TEST(Ease, OvershootShapesBack) {
  EaseShape none;
  none.overshoot = 0.0f;
  // With overshoot 0 the Back formula loses its extra term and becomes the cubic one, 0.875 at t =
  // 0.5.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, none), Evaluate(Ease::OutCubic, 0.5f), 1e-6f);
  EaseShape strong;
  strong.overshoot = 3.0f;
  // At 0.7 an overshoot of 3 gives 1 - 4 * 0.027 + 3 * 0.09 = 1.162, against about 1.080 with the
  // default.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f, strong), Evaluate(Ease::OutBack, 0.7f));
}

TEST(Ease, DesignerNamesRoundTrip) {
  for (int e = 0; e <= static_cast<int>(Ease::Custom); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  }
  // Names are matched with their case.
  EXPECT_FALSE(EaseFromName("outback").has_value());
}

TEST(Ease, ReadsFromConfigurationJson) {
  LogCapture log;
  Ease ease = Ease::Linear;
  EXPECT_TRUE(FromJson(Json("OutBack"), ease, "scaleUpEase"));
  EXPECT_EQ(ease, Ease::OutBack);
  EXPECT_FALSE(FromJson(Json("Wobbly"), ease, "scaleUpEase"));
  // A name that isn't known leaves the variable as it was, here the OutBack from the first read,
  // and doesn't reset it.
  EXPECT_EQ(ease, Ease::OutBack);
  EXPECT_EQ(log.Count(LogLevel::Error, "unknown ease 'Wobbly'"), 1);
}

}  // namespace
}  // namespace engine
