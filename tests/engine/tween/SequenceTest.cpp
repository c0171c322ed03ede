/*
 * Plays sequences on the test engine's clock and checks when their callbacks fire and what their
 * tweens leave behind. Each test builds a timeline, runs the clock on with Seconds or Frames and
 * then reads the results. The fixture's tweens and its Mark callbacks share one float, so a mark
 * shows how far the tween had come when the callback fired.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

// Used as the tolerance for times: a callback can fire only on a frame, so it may be up to one
// frame off its exact time.
constexpr float kFrame = 1.0f / 60.0f;

class SequenceTest : public crag::testing::EngineTest {
 protected:
  // Records the name and the clock when a callback fires.
  std::function<void()> Mark(std::string name) {
    // Marks are added as they fire, so their index in the vector is the firing order.
    return [this, name] { marks.push_back({name, Time::time(), value}); };
  }
  Tween ValueTween(float to, float duration) {
    // The start value isn't passed in; the tween reads it through the getter.
    return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration)
        .SetEase(Ease::Linear);
  }
  struct MarkAt {
    std::string name;
    float time;
    float value;
  };
  std::vector<MarkAt> marks;
  float value = 0.0f;
};

TEST_F(SequenceTest, CallbacksFireWhenThePlayheadReachesThem) {
  Sequence s = Tweens::Sequence();
  // On the timeline A is at 0.5, the tween runs from 0.5 to 1.5, and B is at 1.5. C is added last
  // but placed at 0.25, so it must fire first.
  s.AppendInterval(0.5f)
      .AppendCallback(Mark("A"))
      .Append(ValueTween(1.0f, 1.0f))
      .AppendCallback(Mark("B"))
      .InsertCallback(0.25f, Mark("C"));
  s.OnComplete(Mark("done"));
  Seconds(2.0);

  ASSERT_EQ(marks.size(), 4u);
  EXPECT_EQ(marks[0].name, "C");
  EXPECT_NEAR(marks[0].time, 0.25f, kFrame);
  EXPECT_EQ(marks[1].name, "A");
  EXPECT_NEAR(marks[1].time, 0.5f, kFrame);
  EXPECT_FLOAT_EQ(marks[1].value, 0.0f);  // the tween after it has not begun
  EXPECT_EQ(marks[2].name, "B");
  EXPECT_NEAR(marks[2].time, 1.5f, kFrame);
  EXPECT_FLOAT_EQ(marks[2].value, 1.0f);  // the tween before it has ended
  // B and the end of the sequence fall on the same moment; the callback inside goes first.
  EXPECT_EQ(marks[3].name, "done");
  EXPECT_NEAR(marks[3].time, 1.5f, kFrame);
}

TEST_F(SequenceTest, JoinedTweensRunTogetherAndAppendedOnesAfter) {
  Transform* t = world().CreateGameObject("Star")->transform();
  Sequence s = Tweens::Sequence();
  // Both 0.8 s tweens start at 0, and the second move runs from 0.8 to 1.0.
  s.Append(DOLocalMove(t, Vector3(8, 0, 0), 0.8f).SetEase(Ease::Linear))
      .Join(DOScale(t, 2.0f, 0.8f).SetEase(Ease::Linear))
      .Append(DOLocalMove(t, Vector3(10, 0, 0), 0.2f).SetEase(Ease::Linear));
  Seconds(0.4);
  EXPECT_NEAR(t->localPosition().x, 4.0f, 0.15f);
  EXPECT_NEAR(t->localScale().x, 1.5f, 0.02f);
  Seconds(0.5);  // 0.9 s: into the last move, which starts where the first ended
  // Halfway from 8 to 10. Had the second move read its start when it was built, it would be
  // halfway from 0 to 10, at 5.
  EXPECT_NEAR(t->localPosition().x, 9.0f, 0.2f);
  EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(t->localPosition().x, 10.0f);
}

TEST_F(SequenceTest, EveryLoopFiresItsCallbacksAgainFromTheStart) {
  Sequence s = Tweens::Sequence();
  s.AppendCallback(Mark("start")).Append(ValueTween(1.0f, 0.3f)).AppendCallback(Mark("end"));
  s.SetLoops(2, LoopType::Restart);
  Seconds(1.0);
  std::vector<std::string> names;
  for (const auto& m : marks) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"start", "end", "start", "end"}));
  // A pass lasts 0.3 s, so the second "start" fires there, after the value has been put back to 0.
  EXPECT_NEAR(marks[2].time, 0.3f, kFrame);
  EXPECT_FLOAT_EQ(marks[2].value, 0.0f);  // rewound for the second pass
}

TEST_F(SequenceTest, UnscaledSequenceRunsWhilePaused) {
  Sequence s = Tweens::Sequence();
  s.AppendInterval(0.2f).AppendCallback(Mark("A")).SetUpdate(true);
  // Stops scaled time, so only the count is checked below: the time in the mark would stand still.
  Time::SetTimeScale(0.0f);
  Seconds(0.5);
  ASSERT_EQ(marks.size(), 1u);
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweens) {
  Tween inner = ValueTween(1.0f, 1.0f);
  Sequence s = Tweens::Sequence();
  s.Append(inner);
  Seconds(0.2);
  s.Kill();
  // Roughly 0.2 by now. Killing must leave the value there and not jump to the end.
  const float frozen = value;
  Seconds(0.5);
  EXPECT_FALSE(inner.IsActive());
  EXPECT_FLOAT_EQ(value, frozen);
}

TEST_F(SequenceTest, DestroyedTargetInsideASequenceStopsWritingButTheSequenceGoesOn) {
  Transform* t = world().CreateGameObject("Coin")->transform();
  Sequence s = Tweens::Sequence();
  s.Append(DOScale(t, 2.0f, 0.5f)).AppendCallback(Mark("after"));
  Seconds(0.1);
  Destroy(t->gameObject());
  Seconds(1.0);
  // The callback after the lost tween still fires, once, and the sequence then ends by itself.
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RefusesATweenThatAlreadyStarted) {
  Tween running = ValueTween(1.0f, 1.0f);
  // One frame is enough to start the tween, and after that a sequence no longer takes it.
  Frames(1);
  Sequence s = Tweens::Sequence();
  s.Append(running);
  EXPECT_EQ(log().Count(LogLevel::Warning, "cannot be added"), 1);
  Seconds(1.5);
  EXPECT_FLOAT_EQ(value, 1.0f);  // still runs on its own
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
  Sequence inner = Tweens::Sequence();
  inner.AppendInterval(0.2f).AppendCallback(Mark("inner"));
  Sequence outer = Tweens::Sequence();
  outer.AppendInterval(0.3f).Append(inner).AppendCallback(Mark("outer"));
  Seconds(1.0);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].name, "inner");
  // 0.3 s of the outer interval plus 0.2 s of the inner one. An inner sequence playing on its own
  // would have fired at 0.2.
  EXPECT_NEAR(marks[0].time, 0.5f, kFrame);
  EXPECT_EQ(marks[1].name, "outer");
}

}  // namespace
}  // namespace engine
