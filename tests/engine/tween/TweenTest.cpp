/*
 * Runs single tweens on the test engine's clock and checks where they end, which callbacks fire
 * and what stops them. A tween drives either a float, through a getter and a setter, or a
 * Transform; chained calls set it up, and Seconds or Frames then play it. Tests keep the handle
 * when they need to ask later whether the tween is alive, or to kill or complete it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public crag::testing::EngineTest {
 protected:
  Transform* MakeTransform(const char* name = "Tweened") { return world().CreateGameObject(name)->transform(); }
  // Sets no ease, so tests that check a value midway ask for Linear themselves.
  Tween FloatTween(float to, float duration) {
    return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration);
  }
  float value = 0.0f;
};

TEST_F(TweenTest, ReachesTheEndValueAndCompletesOnce) {
  int completed = 0;
  Tween t = FloatTween(10.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Seconds(0.25);
  EXPECT_NEAR(value, 5.0f, 0.2f);
  // Runs to 0.75 s, past the 0.5 s duration, to show that the value stops exactly at its end and
  // the callback doesn't repeat.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroAndScaledOneWaits) {
  float scaled = 0.0f;
  float unscaled = 0.0f;
  Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.5f);
  Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.5f).SetUpdate(true);
  // Set before any frame has run, so the scaled tween can't have moved at all.
  Time::SetTimeScale(0.0f);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 1.0f);
  Time::SetTimeScale(1.0f);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensWithoutCallbacks) {
  Transform* t = MakeTransform();
  int endings = 0;
  int updates = 0;
  // One counter serves both callbacks: losing the target counts neither as completing nor as a
  // kill to report.
  Tween scale = DOScale(t, 2.0f, 1.0f).OnComplete([&] { ++endings; }).OnKill([&] { ++endings; });
  Tween move = DOMove(t, Vector3(5, 0, 0), 1.0f).OnUpdate([&] { ++updates; });
  Frames(2);
  Destroy(t->gameObject());
  Frames(1);  // the object lives to the end of this frame
  // Reset only now, because the move may still update during the frame in which the object dies.
  updates = 0;
  Frames(2);
  EXPECT_FALSE(scale.IsActive());
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(endings, 0);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  Transform* a = MakeTransform("A");
  Transform* b = MakeTransform("B");
  DOScale(a, 2.0f, 1.0f);
  DOMove(a, Vector3(1, 0, 0), 1.0f);
  Tween other = DOScale(b, 2.0f, 1.0f);
  Frames(3);
  // Returns how many tweens it ended: the scale and the move on A, but not the scale on B.
  EXPECT_EQ(Tweens::Kill(a), 2);
  const Vector3 frozen = a->localScale();
  Frames(10);
  EXPECT_EQ(a->localScale(), frozen);
  EXPECT_TRUE(other.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(a));
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  Transform* t = MakeTransform();
  bool completed = false;
  DOScale(t, 3.0f, 1.0f).OnComplete([&] { completed = true; });
  Frames(5);
  Tweens::Kill(t, /*complete=*/true);
  // The single float given to DOScale applies to all three axes.
  EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, AHandleOfAFinishedTweenNeverReachesTheTweenReusingItsSlot) {
  Tween first = FloatTween(1.0f, 0.1f);
  Seconds(0.5);
  ASSERT_FALSE(first.IsActive());
  float other = 0.0f;
  Tween second = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
  // Without this the test would prove nothing. As both handles name the same slot, the slot number
  // alone can't tell a stale handle from a live one.
  ASSERT_EQ(first.id().slot, second.id().slot);  // the pool reused the slot
  first.Kill();
  // Through the stale handle these must do nothing. If they reached the second tween, it would
  // loop on past 1.5 s or run into FAIL.
  first.SetLoops(5).OnComplete([] { FAIL(); });
  EXPECT_TRUE(second.IsActive());
  Seconds(1.5);
  EXPECT_FLOAT_EQ(other, 1.0f);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
  FloatTween(10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(value, 0.0f);
  value = 6.0f;  // changed while waiting: the tween starts from here
  Seconds(0.5);
  // Now 0.25 s into the 0.5 s run, so about 6 + 4 * 0.5 = 8. A start read at creation would give
  // about 5.
  EXPECT_GT(value, 6.0f);
  EXPECT_LT(value, 10.0f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(value, 10.0f);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  float endValue;
  int stepCompletes;
};

// Takes the parameter interface on its own, because TestWithParam would bring in a second Test
// base beside the one from TweenTest.
class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EndsWhereTheLoopTypeSays) {
  const LoopCase& c = GetParam();
  value = 1.0f;
  int steps = 0;
  // From 1 to 3 each cycle covers 2. Restart ends at 3; Yoyo goes 1, 3, 1, 3, so two loops end at
  // 1 and three at 3; Incremental goes 1, 3, 5, 7. The last cycle counts as a step too.
  FloatTween(3.0f, 0.2f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
  Seconds(2.0);
  EXPECT_FLOAT_EQ(value, c.endValue);
  EXPECT_EQ(steps, c.stepCompletes);
}

INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{"Restart3", 3, LoopType::Restart, 3.0f, 3},
                                           LoopCase{"Yoyo2", 2, LoopType::Yoyo, 1.0f, 2},
                                           LoopCase{"Yoyo3", 3, LoopType::Yoyo, 3.0f, 3},
                                           LoopCase{"Incremental3", 3, LoopType::Incremental, 7.0f, 3}),
                         [](const ::testing::TestParamInfo<LoopCase>& param) { return std::string(param.param.name); });

TEST_F(TweenTest, CompletingAnEndlessLoopEndsItsCurrentCycle) {
  Transform* t = MakeTransform();
  int completed = 0;
  Tween punch = DOPunchScale(t, Vector3(0.1f, 0.1f, 0.1f), 1.0f, 1, 0.1f).SetLoops(-1).OnComplete([&] { ++completed; });
  // 0.3 s into the third cycle, where the punch holds the scale away from rest.
  Seconds(2.3);
  EXPECT_NE(t->localScale(), Vector3::one());
  // An endless tween has no last cycle to jump to, so the current one is finished; a punch ends
  // where it began, at scale one.
  punch.Complete();
  EXPECT_EQ(t->localScale(), Vector3::one());
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(punch.IsActive());
}

TEST_F(TweenTest, PunchSwingsOutAndSettlesBack) {
  Transform* t = MakeTransform();
  float peak = 0.0f;
  // Keeps the largest scale seen, since the peak falls somewhere between the checks a test could
  // make from outside.
  DOPunchScale(t, Vector3(0.5f, 0.5f, 0.5f), 0.5f, 2, 1.0f).OnUpdate([&] { peak = std::max(peak, t->localScale().x); });
  Seconds(1.0);
  EXPECT_NEAR(peak, 1.5f, 0.02f);
  EXPECT_EQ(t->localScale(), Vector3::one());
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsAtRest) {
  Transform* t = MakeTransform();
  t->SetLocalPosition(Vector3(1, 2, 3));
  float farthest = 0.0f;
  DOShakePosition(t, 0.5f, 0.3f, 10, 90.0f).OnUpdate([&] {
    farthest = std::max(farthest, Vector3::Distance(t->localPosition(), Vector3(1, 2, 3)));
  });
  Seconds(1.0);
  EXPECT_GT(farthest, 0.05f);
  // The strength limits each axis, so the distance can reach 0.3 * sqrt(3), about 0.52; the small
  // extra allows for rounding. The lower bound above makes sure it moved at all.
  EXPECT_LE(farthest, 0.3f * 1.7321f + 1e-4f);
  EXPECT_EQ(t->localPosition(), Vector3(1, 2, 3));
}

TEST_F(TweenTest, FullTurnRotationKeepsSpinning) {
  Transform* t = MakeTransform();
  // 360 degrees is the same orientation as 0, so a tween taking the shortest way would not turn at
  // all.
  Tween spin = DOLocalRotate(t, Vector3(0, 0, 360), 1.0f, RotateMode::FastBeyond360)
                   .SetEase(Ease::Linear)
                   .SetRelative()
                   .SetLoops(-1);
  Seconds(0.5);
  EXPECT_NEAR(t->localEulerAngles().z, 180.0f, 2.0f);
  Seconds(0.75);  // a quarter into the second turn
  // 1.25 turns make 450 degrees, which reads as 90.
  EXPECT_NEAR(t->localEulerAngles().z, 90.0f, 2.0f);
  EXPECT_TRUE(spin.IsActive());
}

TEST_F(TweenTest, FromJumpsNowAndRunsBackToTheCurrentValue) {
  value = 4.0f;
  FloatTween(0.0f, 0.5f).From();
  // Checked before any frame has run: From swaps the ends and writes the new start at once.
  EXPECT_FLOAT_EQ(value, 0.0f);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(TweenTest, CallbackMayKillItsOwnTweenAndStartAnother) {
  Tween first;
  Tween second;
  int updates = 0;
  first = FloatTween(1.0f, 1.0f).OnUpdate([&] {
    if (++updates == 3) {
      // The callback ends its own tween and then still uses its captures on the next line, so the
      // callable has to stay alive until it returns.
      first.Kill();
      second = FloatTween(-1.0f, 0.2f);
    }
  });
  Seconds(1.0);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(first.IsActive());
  // Had the first tween gone on, it would have written over the second one's value.
  EXPECT_FLOAT_EQ(value, -1.0f);
}

TEST_F(TweenTest, OnCompleteChainsTheNextStage) {
  Transform* t = MakeTransform();
  // Each stage starts only when the one before has completed, 0.2 s apart. t is captured by value
  // because the inner callbacks run frames later.
  DOScale(t, 1.2f, 0.2f).OnComplete([t] { DOScale(t, 0.9f, 0.2f).OnComplete([t] { DOScale(t, 1.0f, 0.2f); }); });
  Seconds(0.3);
  // In the second stage, on the way from 1.2 down to 0.9.
  EXPECT_LT(t->localScale().x, 1.2f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
}

TEST_F(TweenTest, DelayedCallFiresOnceAfterItsDelay) {
  int calls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++calls; });
  Seconds(0.4);
  EXPECT_EQ(calls, 0);
  // At 0.9 s a repeating call would still show 1, but one that fired on every frame after its
  // delay would not.
  Seconds(0.5);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, NullTransformGivesAnInactiveHandleAndAWarning) {
  // The chained SetEase shows that calls on an inactive handle do no harm, so callers need no
  // check in between.
  Tween t = DOScale(nullptr, 2.0f, 1.0f).SetEase(Ease::OutBack);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(log().Count(LogLevel::Warning, "null transform"), 1);
}

}  // namespace
}  // namespace engine
