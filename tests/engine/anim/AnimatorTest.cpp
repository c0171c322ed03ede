/*
 * Runs Animators in the test world and checks the state machine through what it does to an
 * object's local x position. Most tests give each state a clip with its own x value, so the
 * position tells which state, or which blend of two, is being applied. The usual path is to build
 * a controller, attach it with MakeAnimator, set parameters, step time with Frames or Seconds, and
 * then read the state info and X(). Later tests cover active curves, missing paths, events and
 * copied objects. Warnings are counted through the fixture's log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

// A clip that holds localPosition.x at `x` (or ramps from `x` to `xEnd`) for `length` seconds.
AnimationClipPtr MoveClip(const char* name, float x, float xEnd, float length, bool loop = false) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  ClipCurve c;
  c.type = "Transform";
  c.property = "localPosition.x";
  // The keys sit at 0 and `length`, so equal end values give a constant and different ones a ramp
  // that ends with the clip.
  c.curve = AnimationCurve::Linear(0.0f, x, length, xEnd);
  clip->curves.push_back(std::move(c));
  return clip;
}

class AnimatorTest : public crag::testing::EngineTest {
 protected:
  // Idle (loops, x = 0) <-> Run (loops, x = 10) on the float "Speed"; a "Jump" trigger from Run only; an
  // any-state "Fail" trigger; Intro (0.5 s, x 0 -> 5) plays first and leaves by exit time.
  std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Speed", AnimatorParameterType::Float);
    c->AddParameter("Jump", AnimatorParameterType::Trigger);
    c->AddParameter("Fail", AnimatorParameterType::Trigger);
    c->AddParameter("CameraState", AnimatorParameterType::Int);
    // The state indices are kept in the fixture so that a test can edit a state afterwards; they
    // are all 0 until this method has run.
    intro = c->AddState("Intro", MoveClip("intro", 0, 5, 0.5f));
    idle = c->AddState("Idle", MoveClip("idle", 0, 0, 1.0f, true));
    run = c->AddState("Run", MoveClip("run", 10, 10, 1.0f, true));
    jump = c->AddState("Jump", MoveClip("jump", 20, 20, 0.5f));
    fail = c->AddState("Fail", MoveClip("fail", -5, -5, 1.0f));
    c->defaultState = intro;
    // Exit time is a fraction of the clip, not seconds: 1.0 means the end of the 0.5 s Intro.
    c->AddTransition(intro, idle).WithExitTime(1.0f);
    // The two thresholds leave a gap: a Speed between 0.1 and 0.5 triggers neither transition, so
    // the machine stays where it is instead of flickering.
    c->AddTransition(idle, run).When("Speed", ConditionMode::Greater, 0.5f);
    c->AddTransition(run, idle).When("Speed", ConditionMode::Less, 0.1f);
    c->AddTransition(run, jump).When("Jump", ConditionMode::If);
    c->AddTransition(jump, run).WithExitTime(1.0f);
    // Fail has no transition of its own, so once entered it is left only by Play or a restart.
    c->AddAnyStateTransition(fail).When("Fail", ConditionMode::If);
    return c;
  }
  Animator* MakeAnimator(std::shared_ptr<const AnimatorController> c) {
    // This sets the object that X() reads, so X() must not be called before it.
    object = world().CreateGameObject("Animated");
    Animator* a = object->AddComponent<Animator>();
    a->SetController(std::move(c));
    return a;
  }
  [[nodiscard]] float X() const { return object->transform()->localPosition().x; }

  GameObject* object = nullptr;
  int intro = 0, idle = 0, run = 0, jump = 0, fail = 0;
};

TEST_F(AnimatorTest, ExitTimeAndConditionsDriveTheStates) {
  Animator* a = MakeAnimator(MakeController());
  Seconds(0.25);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Intro"));
  // Intro covers 5 units in 0.5 s, so 0.25 s gives 2.5; the tolerance of 0.2 equals 0.02 s of
  // movement.
  EXPECT_NEAR(X(), 2.5f, 0.2f);
  Seconds(0.5);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle"));
  a->SetFloat("Speed", 1.0f);
  Frames(2);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Run"));
  EXPECT_FLOAT_EQ(X(), 10.0f);
  a->SetFloat("Speed", 0.0f);
  Frames(2);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, TriggerWaitsForATransitionThatUsesItAndIsConsumedByIt) {
  Animator* a = MakeAnimator(MakeController());
  Seconds(1.0);  // in Idle: nothing here tests "Jump"
  a->SetTrigger("Jump");
  Frames(5);
  // GetBool on a trigger tells whether it is still pending. Five frames in a state that does not
  // test it must not clear it.
  EXPECT_TRUE(a->GetBool("Jump"));
  a->SetFloat("Speed", 1.0f);
  Frames(2);  // Idle -> Run, then Run -> Jump consumes it
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Jump"));
  EXPECT_FALSE(a->GetBool("Jump"));
  Seconds(0.6);  // Jump ends by exit time; the spent trigger does not send it back
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Run"));
  // Speed is still 1, so Run has no reason to fall back to Idle; a trigger that was not consumed
  // would send it to Jump again.
  Frames(5);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Run"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
  Animator* a = MakeAnimator(MakeController());
  Seconds(1.0);
  a->SetTrigger("Jump");
  a->ResetTrigger("Jump");
  a->SetFloat("Speed", 1.0f);
  // A surviving trigger would show here: Jump lasts 0.5 s, so after five frames the machine would
  // still be in it.
  Frames(5);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Run"));
}

TEST_F(AnimatorTest, AnyStateTransitionFiresFromEveryStateButDoesNotRestartItsTarget) {
  Animator* a = MakeAnimator(MakeController());
  // Three frames in, the machine is still in Intro, which has no transition to Fail of its own, so
  // only the any-state one can fire.
  Frames(3);
  a->SetTrigger("Fail");
  Frames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Fail"));
  EXPECT_FLOAT_EQ(X(), -5.0f);
  a->SetTrigger("Fail");  // already there: stays set, the state keeps running
  Seconds(0.5);
  // After 0.5 s of the 1 s clip the normalised time is about 0.5; a restart on each frame would
  // keep it near 0.
  EXPECT_GT(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f);
  EXPECT_TRUE(a->GetBool("Fail"));
}

TEST_F(AnimatorTest, TransitionBlendsTheTwoPosesOverItsDuration) {
  auto c = MakeController();
  // The controller is edited before it is handed to the Animator, which takes it as a pointer to
  // const. This is the Idle to Run transition.
  c->states[static_cast<std::size_t>(idle)].transitions[0].WithDuration(0.5f);
  Animator* a = MakeAnimator(c);
  Seconds(1.0);
  a->SetFloat("Speed", 1.0f);
  Seconds(0.25);
  EXPECT_TRUE(a->IsInTransition());
  // Halfway through the 0.5 s blend the pose is 0 * 0.5 + 10 * 0.5 = 5. Until the blend ends, Run
  // counts as the next state, not the current one.
  EXPECT_NEAR(X(), 5.0f, 0.5f);
  EXPECT_TRUE(a->GetNextAnimatorStateInfo().IsName("Run"));
  // 0.25 + 0.3 s exceeds the 0.5 s duration, so from here Run alone sets the position.
  Seconds(0.3);
  EXPECT_FALSE(a->IsInTransition());
  EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(AnimatorTest, IntParameterPicksTheStateByHashedId) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("CameraState", AnimatorParameterType::Int);
  // These states have no clip, so the test depends on nothing but parameters and transitions.
  const int start = c->AddState("Start");
  const int game = c->AddState("Game");
  c->AddAnyStateTransition(start).When("CameraState", ConditionMode::Equals, 0);
  c->AddAnyStateTransition(game).When("CameraState", ConditionMode::Equals, 1);
  Animator* a = MakeAnimator(c);
  // The hash can stand in for the name in the setters and is computed once; the value written by
  // hash is read back by name below.
  static const int kCameraState = Animator::StringToHash("CameraState");
  a->SetInteger(kCameraState, 1);
  Frames(1);
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo().shortNameHash, Animator::StringToHash("Game"));
  EXPECT_EQ(a->GetInteger("CameraState"), 1);
  a->SetInteger(kCameraState, 0);
  Frames(1);
  // IsName also accepts the state name with the layer in front.
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Base Layer.Start"));
  (void)game;
}

TEST_F(AnimatorTest, UnknownParameterIsReportedOnceNotEveryFrame) {
  Animator* a = MakeAnimator(MakeController());
  for (int i = 0; i < 10; ++i) {
    a->SetFloat("Sped", 1.0f);
    Frames(1);
  }
  // The misspelt name is set in ten different frames, yet one warning is logged, so a mistake in
  // per-frame code does not flood the log.
  EXPECT_EQ(log().Count(LogLevel::Warning, "no parameter 'Sped'"), 1);
  // A type mismatch is refused rather than converted: Speed keeps its default 0 and does not
  // become 2.
  a->SetInteger("Speed", 2);  // wrong type
  EXPECT_EQ(log().Count(LogLevel::Warning, "is Float, not Int"), 1);
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.0f);
}

TEST_F(AnimatorTest, PlayJumpsAndPlayZeroRestartsTheCurrentState) {
  Animator* a = MakeAnimator(MakeController());
  a->SetFloat("Speed", 1.0f);  // else Run leaves for Idle at once
  a->Play("Run");
  // A step of zero applies the new state's pose without letting any time pass.
  a->Advance(0.0f);
  EXPECT_FLOAT_EQ(X(), 10.0f);
  Seconds(0.5);
  EXPECT_GT(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.4f);
  // Zero stands for the current state instead of a name hash, and the restart shows in the state
  // info without a frame in between.
  a->Play(0);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Run"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ReEnablingRestartsFromTheDefaultStateAndKeepsParameters) {
  Animator* a = MakeAnimator(MakeController());
  a->SetFloat("Speed", 1.0f);
  // One second is enough for Intro to finish and for Idle to pass on to Run, since Speed was set
  // beforehand.
  Seconds(1.0);
  ASSERT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Run"));
  a->SetEnabled(false);
  Seconds(1.0);
  a->SetEnabled(true);
  // One frame keeps the machine well inside the 0.5 s Intro. Speed still being 1 shows that the
  // restart resets the state but not the parameters.
  Frames(1);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo().IsName("Intro"));
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.0f);
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotMove) {
  Animator* a = MakeAnimator(MakeController());
  Frames(3);
  a->SetEnabled(false);
  const float x = X();
  // The Animator is stopped inside Intro, where x rises by 10 per second; if it still ran, x would
  // be about 3 higher.
  Seconds(0.3);
  EXPECT_FLOAT_EQ(X(), x);
}

TEST_F(AnimatorTest, BlendStateMixesTwoClipsByAFloat) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Blend", AnimatorParameterType::Float);
  c->AddBlendState("Exhaust", "Blend",
                   {{MoveClip("low", 0, 0, 1.0f, true), 0.0f}, {MoveClip("high", 8, 8, 1.0f, true), 1.0f}});
  Animator* a = MakeAnimator(c);
  // The weight is the position between the two thresholds: 0.25 gives 0 * 0.75 + 8 * 0.25 = 2. A
  // value beyond the last threshold, such as 3, reads the last clip alone.
  a->SetFloat("Blend", 0.25f);
  Frames(2);
  EXPECT_FLOAT_EQ(X(), 2.0f);
  a->SetFloat("Blend", 3.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(X(), 8.0f);
}

TEST_F(AnimatorTest, ActiveCurveDeactivatesAChildAtTheEndOfTheClip) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "outro";
  clip->length = 0.5f;
  ClipCurve active;
  active.path = "Panel";
  active.type = "GameObject";
  active.property = "active";
  active.kind = ClipCurveKind::Active;
  // Active is stored as 1 and 0. The infinite tangents hold the 1 until the key at 0.5, so no
  // value in between has to be read as on or off.
  active.curve = AnimationCurve({Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(0.5f, 0, Mathf::Infinity, 0)});
  clip->curves.push_back(active);
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Outro", clip);
  Animator* a = MakeAnimator(c);
  // The child is created after the controller is set, which works because no frame has run yet;
  // its path is found when the Animator first plays.
  GameObject* panel = world().CreateGameObject("Panel", object->transform());
  (void)a;
  Seconds(0.3);
  EXPECT_TRUE(panel->activeSelf());
  Seconds(0.3);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(AnimatorTest, MissingPathIsReportedAndTheRestStillPlays) {
  // Copying gives the test a clip of its own that it can extend with a second curve.
  auto clip = std::make_shared<AnimationClip>(*MoveClip("two", 0, 4, 1.0f));
  ClipCurve ghost = clip->curves[0];
  ghost.path = "Nowhere";
  clip->curves.push_back(ghost);
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Only", clip);
  MakeAnimator(c);
  Seconds(0.5);
  EXPECT_NEAR(X(), 2.0f, 0.1f);
  // The bad curve is skipped in each frame but reported once, and the good one still ramps to 2
  // after 0.5 s.
  EXPECT_EQ(log().Count(LogLevel::Warning, "no object at 'Nowhere'"), 1);
}

// ---- events -----------------------------------------------------------------------------------------------------

class LoadingBar final : public Behaviour, public AnimationEventReceiver {
 public:
  bool OnAnimationEvent(const AnimationEvent& e) override {
    // Returning false means "not mine". Such an event counts as unreceived unless a handler takes
    // it, which is what the warning checks below rely on.
    if (e.functionName != "OnLoadingBarDone") return false;
    times.push_back(Time::time());
    return true;
  }
  std::vector<float> times;
};

AnimationClipPtr EventClip(bool loop) {
  auto clip = std::make_shared<AnimationClip>(*MoveClip("bar", 0, 1, 1.0f, loop));
  // The events are added out of time order on purpose, and Finish is called once the list is
  // complete.
  clip->events.push_back({0.5f, "OnLoadingBarDone", "", 0.0f, 0});
  clip->events.push_back({0.0f, "OnBarStart", "go", 1.5f, 3});
  clip->Finish();
  return clip;
}

TEST_F(AnimatorTest, EventsCallNamedHandlersOncePerCrossing) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Bar", EventClip(/*loop=*/true));
  Animator* a = MakeAnimator(c);
  auto* bar = object->AddComponent<LoadingBar>();
  std::vector<AnimationEvent> starts;
  Subscription sub = a->AddEventHandler("OnBarStart", [&](const AnimationEvent& e) { starts.push_back(e); });
  // In 2.2 s of a 1 s loop the 0.5 event is crossed at 0.5 and 1.5, and the 0.0 event at 0, 1 and
  // 2. The start counts as a crossing.
  Seconds(2.2);
  ASSERT_EQ(bar->times.size(), 2u);
  EXPECT_NEAR(bar->times[0], 0.5f, 1.0f / 60.0f);
  EXPECT_NEAR(bar->times[1], 1.5f, 1.0f / 60.0f);
  ASSERT_EQ(starts.size(), 3u);  // at 0, 1 and 2 s
  EXPECT_EQ(starts[0].stringParameter, "go");
  EXPECT_EQ(starts[0].intParameter, 3);
  // Dropping the subscription removes the handler. The next second crosses the 0.0 event once
  // more, at 3 s, where LoadingBar declines it.
  sub.reset();
  Seconds(1.0);
  EXPECT_EQ(starts.size(), 3u);
  EXPECT_EQ(log().Count(LogLevel::Warning, "'OnBarStart'"), 1);  // unreceived once the handler left
}

TEST_F(AnimatorTest, EventOfAClipThatDoesNotLoopFiresOnce) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Bar", EventClip(/*loop=*/false));
  MakeAnimator(c);
  auto* bar = object->AddComponent<LoadingBar>();
  // Time runs two seconds past the end of the clip, so an event that fired again while the last
  // pose is held would be counted.
  Seconds(3.0);
  EXPECT_EQ(bar->times.size(), 1u);
  EXPECT_EQ(log().Count(LogLevel::Warning, "'OnBarStart' on 'Animated' has no receiver"), 1);
}

TEST_F(AnimatorTest, CopiedAnimatorKeepsItsControllerAndRebindsToTheCopy) {
  GameObject* prefab = world().CreateTemplate("Prefab");
  auto* a = prefab->AddComponent<Animator>();
  a->SetController(MakeController());
  // The value is set on the template alone. The copy can reach Run, and x = 10, only if parameters
  // are copied along with the controller.
  a->SetFloat("Speed", 1.0f);
  GameObject* copy = Instantiate(*prefab);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(copy->transform()->localPosition().x, 10.0f);
  // The template stays at 0, so the copy moves its own transform and not the one it was copied
  // from.
  EXPECT_FLOAT_EQ(prefab->transform()->localPosition().x, 0.0f);
}

}  // namespace
}  // namespace engine
