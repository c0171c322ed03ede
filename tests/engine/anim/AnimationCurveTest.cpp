/*
 * Checks keyframe curves and colour gradients purely by value: each test builds an object in code
 * or from JSON, samples it with Evaluate or inspects its keys, and compares the result with
 * numbers worked out by hand. Curves come first (tangents, wrap modes, key order), then their JSON
 * form, then gradients. Nothing here needs a world or frames; the one fixture exists to carry
 * wrap-mode parameters.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/CurveJson.h"
#include "engine/anim/Gradient.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

TEST(AnimationCurve, LinearCurveInterpolatesAndClampsOutside) {
  const AnimationCurve c = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 6.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 4.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 3.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(-1.0f), 2.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(5.0f), 6.0f);
}

TEST(AnimationCurve, TangentsShapeTheSpan) {
  // Flat ends: a smoothstep; steep out-tangent overshoots early.
  const AnimationCurve flat({Keyframe(0, 0), Keyframe(1, 1)});
  // With both tangents 0 the span is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
  const AnimationCurve steep({Keyframe(0, 0, 0, 4), Keyframe(1, 1, 0, 0)});
  EXPECT_NEAR(steep.Evaluate(0.3f), 0.804f, 1e-5f);  // 0.147 * 4 + 0.216 from the Hermite basis
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
  // An infinite tangent makes the span a step: the left value holds right up to the next key, and
  // the switch comes exactly at that key's time.
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

struct WrapCase {
  WrapMode mode;
  float time;
  float expected;
};

class CurveWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(CurveWrap, ReadsOutsideTheKeys) {
  // The keys run from 1 to 3 with slope 5, so wrapping has to count from the first key rather than
  // from zero. Loop at 0.5 lies 0.5 before the start and wraps to 2.5, giving 7.5; PingPong at 4.5
  // lies 1.5 past the end and reflects to 1.5, giving 2.5.
  AnimationCurve c = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 10.0f);
  c.preWrapMode = GetParam().mode;
  c.postWrapMode = GetParam().mode;
  EXPECT_NEAR(c.Evaluate(GetParam().time), GetParam().expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, CurveWrap,
                         ::testing::Values(WrapCase{WrapMode::Clamp, 4.0f, 10.0f},
                                           WrapCase{WrapMode::Clamp, 0.0f, 0.0f}, WrapCase{WrapMode::Loop, 4.0f, 5.0f},
                                           WrapCase{WrapMode::Loop, 0.5f, 7.5f},
                                           WrapCase{WrapMode::PingPong, 4.0f, 5.0f},
                                           WrapCase{WrapMode::PingPong, 4.5f, 2.5f},
                                           WrapCase{WrapMode::PingPong, 0.5f, 2.5f}));

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
  EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(2, 7)}).Evaluate(-5.0f), 7.0f);
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(1.0f, 1.0f), 0);
  // The return value is the index after sorting, so the earlier key takes slot 0 and pushes the
  // first one to slot 1.
  EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
  // A second key at an occupied time is refused with -1, and the stored value stays 1, not 9.
  EXPECT_EQ(c.AddKey(Keyframe(1.0f, 9.0f)), -1);
  ASSERT_EQ(c.length(), 2);
  EXPECT_FLOAT_EQ(c.keys()[1].value, 1.0f);
  // Moving a key past its neighbour re-sorts the list, hence the new index 1.
  EXPECT_EQ(c.MoveKey(0, Keyframe(2.0f, 4.0f)), 1);
  EXPECT_FLOAT_EQ(c.EndTime(), 2.0f);
}

TEST(CurveJson, ReadsKeysTangentsAndWrapModes) {
  const auto json = Json::parse(R"({"keys": [[0, 0, 0, 2], {"time": 1, "value": 2}], "postWrapMode": "Loop"})");
  const AnimationCurve c = json.get<AnimationCurve>();
  ASSERT_EQ(c.length(), 2);
  EXPECT_FLOAT_EQ(c.keys()[0].outTangent, 2.0f);
  EXPECT_FLOAT_EQ(c.keys()[1].inTangent, 2.0f);  // smoothed: slope of its only span
  EXPECT_EQ(c.postWrapMode, WrapMode::Loop);
  EXPECT_FLOAT_EQ(c.Evaluate(1.5f), c.Evaluate(0.5f));
}

TEST(CurveJson, RejectsMalformedCurves) {
  LogCapture log;
  // A valid curve goes in so that the check after the three failed reads can show that a rejected
  // document leaves the target as it was.
  AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_FALSE(FromJson(Json::parse(R"({"keys": [[0, 1], [0, 2]]})"), c, "test curve"));
  EXPECT_FALSE(FromJson(Json::parse(R"({"keys": [[0]]})"), c, "test curve"));
  EXPECT_FALSE(FromJson(Json::parse(R"({"keys": [[0, 1]], "preWrapMode": "Sideways"})"), c, "test curve"));
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);  // unchanged
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_EQ(log.Count(LogLevel::Error, "unknown wrap mode 'Sideways'"), 1);
}

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
  // Alpha has its own key times: it reaches 0 at 0.5 while the colour is only halfway, so 0.25
  // reads alpha 0.5. Past the last keys both hold their end values.
  const Gradient g({{Color::red(), 0.0f}, {Color::blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
  const Color mid = g.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.0f);
  EXPECT_FLOAT_EQ(g.Evaluate(0.25f).a, 0.5f);
  EXPECT_EQ(g.Evaluate(2.0f), Color(0, 0, 1, 0));
}

TEST(Gradient, FixedModeHoldsTheNextKey) {
  Gradient g({{Color::red(), 0.3f}, {Color::green(), 0.6f}}, {});
  g.mode = GradientMode::Fixed;
  // Fixed mode takes the first key at or after the time, without blending: 0.1 reads the key at
  // 0.3, and 0.31 already reads the one at 0.6.
  EXPECT_EQ(g.Evaluate(0.1f), Color::red());
  EXPECT_EQ(g.Evaluate(0.31f), Color::green());
  EXPECT_EQ(Gradient().Evaluate(0.5f), Color::white());
}

TEST(Gradient, ReadsFromJson) {
  const auto g = Json::parse(R"({"colorKeys": [{"color": "#FF0000", "time": 0}, {"color": [0, 0, 1], "time": 1}],
                                 "alphaKeys": [{"alpha": 0.5, "time": 0}]})")
                     .get<Gradient>();
  EXPECT_FLOAT_EQ(g.Evaluate(0.5f).r, 0.5f);
  EXPECT_FLOAT_EQ(g.Evaluate(0.9f).a, 0.5f);
}

}  // namespace
}  // namespace engine
