// The tween screen animation: per-step and one-shot callbacks in both play modes, hiding at the end of the outro,
// real time, and the tween steps themselves.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/NorvaneScreenTweenAnimation.h"
#include "framework/screens/TweenFadeAnimationSO.h"
#include "framework/screens/TweenScaleAnimationSO.h"
#include "framework/screens/TweenScaleInAndVobbleAnim.h"
#include "framework/screens/TweenShakeAnimationSO.h"
#include "tests/framework/screens/ScreenFixture.h"

namespace crag {
namespace {

using engine::Ref;

// Builds a screen root with one panel to animate. A test fills the step lists while the root is
// inactive, calls Activate, then plays and watches the counters.
class NorvaneScreenTweenAnimationTest : public testing::ScreenFixture {
 protected:
  void SetUp() override {
    // Some tests call SetUp again after restarting the world, so the counters start over here. The
    // asset counter isn't reset and simply goes on, which keeps step names different.
    introSteps_ = outroSteps_ = introEnds_ = 0;
    root_ = world().CreateGameObject("Screen");
    root_->SetActive(false);
    engine::GameObject* panel = world().CreateGameObject("Panel", root_->transform());
    engine::RectTransform::Of(panel);
    group_ = panel->AddComponent<engine::CanvasGroup>();
    animation_ = root_->AddComponent<NorvaneScreenTweenAnimation>();
    animation_->targetTransform = panel->transform();
    animation_->targetCanvasGroup = group_;
  }

  // Turns the screen on and counts finished steps. These listeners stay for later runs and fire
  // once per step, unlike the one-shot listeners for the end of a whole intro or outro.
  void Activate() {
    root_->SetActive(true);
    animation_->OnIntroAnimationComplete().Add({1, 0}, [this] { ++introSteps_; });
    animation_->OnOutroAnimationComplete().Add({1, 0}, [this] { ++outroSteps_; });
  }

  // Makes a fade step and registers it under a new name each time, so that several fades in one
  // test remain separate assets.
  Ref<TweenAnimationSO> Fade(float alpha, float seconds) {
    auto step = std::make_unique<TweenFadeAnimationSO>();
    step->targetAlpha = alpha;
    step->tweenDuration = seconds;
    return engine::AssetDatabase::AddConfig("fade" + std::to_string(++assets_), std::move(step));
  }
  // The scale given here is not the one the panel ends at: the step takes the panel above scale 1
  // and brings it back to 1.
  Ref<TweenAnimationSO> Punch(float scale, float seconds) {
    auto step = std::make_unique<TweenScaleAnimationSO>();
    step->targetScale = scale;
    step->tweenDuration = seconds;
    return engine::AssetDatabase::AddConfig("punch" + std::to_string(++assets_), std::move(step));
  }

  // The listener is used up by the first intro that ends, so it counts one run only. Call it again
  // before a later intro whose end matters.
  void ListenForIntroEnd() {
    animation_->OnIntroAnimationCompleteExtra().Add([this] { ++introEnds_; });
  }
  engine::Transform* Panel() const { return animation_->targetTransform.get(); }

  engine::GameObject* root_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
  NorvaneScreenTweenAnimation* animation_ = nullptr;
  int introSteps_ = 0;
  int outroSteps_ = 0;
  int introEnds_ = 0;
  int assets_ = 0;
};

TEST_F(NorvaneScreenTweenAnimationTest, TheIntroReportsEveryStepAndItsEndOnceInBothModes) {
  struct Case {
    bool simultaneous;
    int steps;
    double secondsToEnd;  // the longest path through the steps, with a frame of slack per step
  };
  // Three steps in sequence take 0.3 + 0.1 + 0.2 = 0.6 s and are checked at 0.05 + 0.7 = 0.75 s.
  // At once they take the longest, 0.3 s, and are checked at 0.45 s. A single step lasts 0.1 s and
  // is checked at 0.25 s.
  const Case cases[] = {{false, 1, 0.2}, {false, 3, 0.7}, {true, 1, 0.2}, {true, 3, 0.4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.simultaneous ? "at once, " : "in sequence, ") << c.steps << " steps");
    // The restart takes the old objects with it, so SetUp has to run again before the fixture's
    // pointers are used.
    RestartWorld();
    SetUp();
    animation_->playSimultaneously = c.simultaneous;
    // The longest step comes first, so all at once the end waits for the last to finish, not the last listed.
    const float durations[] = {0.3f, 0.1f, 0.2f};
    for (int i = 0; i < c.steps; ++i) animation_->introAnimations.push_back(Fade(1.f, c.steps == 1 ? 0.1f : durations[i]));
    Activate();
    ListenForIntroEnd();

    animation_->PlayIntroAnimation();
    Seconds(0.05);
    // 0.05 s is less than even the shortest step, so in neither mode can the end have been
    // reported yet.
    EXPECT_EQ(introEnds_, 0);
    Seconds(c.secondsToEnd);
    EXPECT_EQ(introSteps_, c.steps);
    EXPECT_EQ(introEnds_, 1);
    // The index is back at the first step, which is what lets the second run below play every step
    // again.
    EXPECT_EQ(animation_->IntroIndex(), 0);

    animation_->PlayIntroAnimation();
    Seconds(1.0);
    EXPECT_EQ(introSteps_, 2 * c.steps);
    EXPECT_EQ(introEnds_, 1) << "the one-shot was used up by the first intro";
  }
}

// At once, the first step to finish hides the screen. The 0.2 s punch ends between the checks at
// 0.15 s and 0.3 s, while the 0.6 s fade is still running, so only one step is counted.
TEST_F(NorvaneScreenTweenAnimationTest, AnOutroAtOnceHidesTheScreenWhenItsShortestStepEnds) {
  animation_->playSimultaneously = true;
  animation_->outroAnimations = {Fade(0.f, 0.6f), Punch(0.2f, 0.2f)};
  Activate();
  animation_->PlayOutroAnimation();
  Seconds(0.15);
  EXPECT_TRUE(root_->activeSelf());
  Seconds(0.15);
  EXPECT_FALSE(root_->activeSelf());
  EXPECT_EQ(outroSteps_, 1);
}

// In sequence the steps add up to 0.2 + 0.3 = 0.5 s. At 0.4 s the second one, index 1, is under
// way and the screen is still up; by 0.7 s it is hidden.
TEST_F(NorvaneScreenTweenAnimationTest, AnOutroInSequenceHidesTheScreenAfterItsLastStep) {
  animation_->outroAnimations = {Punch(0.2f, 0.2f), Fade(0.f, 0.3f)};
  Activate();
  int outroEnds = 0;
  animation_->OnOutroAnimationCompleteExtra().Add([&] { ++outroEnds; });
  animation_->PlayOutroAnimation();
  Seconds(0.4);
  EXPECT_TRUE(root_->activeSelf());
  EXPECT_EQ(animation_->OutroIndex(), 1);
  Seconds(0.3);
  EXPECT_FALSE(root_->activeSelf());
  EXPECT_EQ(outroSteps_, 2);
  EXPECT_EQ(outroEnds, 1);
  EXPECT_EQ(animation_->OutroIndex(), 0);
  // The fade came last and the screen was hidden only after it, so it must have reached its
  // target.
  EXPECT_FLOAT_EQ(group_->alpha(), 0.f);
}

TEST_F(NorvaneScreenTweenAnimationTest, EmptyListsEndAtOnceAndAnEmptyOutroHides) {
  for (bool simultaneous : {false, true}) {
    SCOPED_TRACE(simultaneous ? "at once" : "in sequence");
    RestartWorld();
    SetUp();
    animation_->playSimultaneously = simultaneous;
    Activate();
    ListenForIntroEnd();
    animation_->PlayIntroAnimation();
    // No time passes between the call and this check: with no steps, the end is reported inside
    // the play call itself. The same holds for the hiding below.
    EXPECT_EQ(introEnds_, 1);
    animation_->PlayOutroAnimation();
    EXPECT_FALSE(root_->activeSelf());
  }
}

TEST_F(NorvaneScreenTweenAnimationTest, StepsRunWhileTheGameIsPaused) {
  group_->SetAlpha(0.f);
  animation_->introAnimations = {Fade(1.f, 0.25f)};
  Activate();
  // Scaled time stands still from here on, so the fade can finish only if it runs on real time.
  engine::Time::SetTimeScale(0.f);
  animation_->PlayIntroAnimation();
  Seconds(0.4);
  EXPECT_FLOAT_EQ(group_->alpha(), 1.f);
}

TEST_F(NorvaneScreenTweenAnimationTest, FadesStartFromTheCurrentAlphaSoAnOutroAndAnIntroRestoreTheScreen) {
  animation_->introAnimations = {Fade(1.f, 0.2f)};
  animation_->outroAnimations = {Fade(0.f, 0.2f)};
  Activate();
  animation_->PlayOutroAnimation();
  Seconds(0.1);
  const float midway = group_->alpha();
  EXPECT_GT(midway, 0.f);
  EXPECT_LT(midway, 1.f);
  Seconds(0.2);
  EXPECT_FLOAT_EQ(group_->alpha(), 0.f);
  // The outro has hidden the screen, so it must be activated again before an intro can play on it.
  root_->SetActive(true);
  animation_->PlayIntroAnimation();
  Frames(1);
  // One frame into a 0.2 s fade the alpha should still be near 0. A fade that first jumped to full
  // would fail here.
  EXPECT_LT(group_->alpha(), 0.5f) << "the fade in starts from where the fade out left it";
  Seconds(0.3);
  EXPECT_FLOAT_EQ(group_->alpha(), 1.f);
}

TEST_F(NorvaneScreenTweenAnimationTest, AHideDuringASequencedIntroLetsTheNextShowPlayTheWholeIntro) {
  group_->SetAlpha(0.f);
  animation_->introAnimations = {Fade(1.f, 0.3f), Punch(0.1f, 0.2f)};
  animation_->outroAnimations = {Fade(0.f, 0.1f)};
  Activate();
  animation_->PlayIntroAnimation();
  // The hide comes halfway through the 0.3 s fade. The outro then needs 0.1 s, so the screen is
  // gone at about 0.25 s, before the first intro could move on to its second step.
  Seconds(0.15);
  animation_->PlayOutroAnimation();
  Seconds(0.3);
  ASSERT_FALSE(root_->activeSelf());

  root_->SetActive(true);
  // Added only now, so it counts the end of the second intro and nothing from the first.
  ListenForIntroEnd();
  animation_->PlayIntroAnimation();
  // Well past the 0.3 + 0.2 = 0.5 s of the whole intro, which also gives leftovers of the first
  // run time to show up.
  Seconds(1.0);
  EXPECT_FLOAT_EQ(group_->alpha(), 1.f) << "the fade in was not skipped";
  EXPECT_EQ(introEnds_, 1);
  EXPECT_EQ(animation_->IntroIndex(), 0);
  EXPECT_TRUE(root_->activeSelf()) << "no stale step of the first intro hid the screen";
}

TEST_F(NorvaneScreenTweenAnimationTest, ScaleStepsStartFromScaleOneAndEndThere) {
  // Each step is made in the world that plays it: assets go with their world.
  const auto wobbleStep = [] {
    auto wobble = std::make_unique<TweenScaleInAndVobbleAnim>();
    // The wobble goes up to 1.2, down to 0.9 and then to 1, in 0.1 s each. It lasts as long as the
    // 0.3 s punch, so both can share the checks below.
    wobble->scaleUpTargetScale = 1.2f;
    wobble->scaleUpDuration = 0.1f;
    wobble->scaleDownTargetScale = 0.9f;
    wobble->scaleDownDuration = 0.1f;
    wobble->scaleToNormalDuration = 0.1f;
    wobble->scaleUpEase = engine::Ease::OutBack;
    return Ref<TweenAnimationSO>(engine::AssetDatabase::AddConfig("wobble", std::move(wobble)));
  };

  for (const bool wobbles : {false, true}) {
    RestartWorld();
    SetUp();
    animation_->introAnimations = {wobbles ? wobbleStep() : Punch(0.3f, 0.3f)};
    Activate();
    // Starts the panel at half size, so the check right after the play call shows that the step
    // sets the scale to 1 before any frame has passed.
    Panel()->SetLocalScale({0.5f, 0.5f, 0.5f});
    animation_->PlayIntroAnimation();
    EXPECT_FLOAT_EQ(Panel()->localScale().x, 1.f);
    // The peak lies somewhere between start and end, so the scale is sampled after every frame
    // instead of at one chosen moment.
    float largest = 0.f;
    for (int frame = 0; frame < 40; ++frame) {
      Frames(1);
      largest = std::max(largest, Panel()->localScale().x);
    }
    EXPECT_GT(largest, 1.1f);
    EXPECT_NEAR(Panel()->localScale().x, 1.f, 1e-4f);
    EXPECT_EQ(introSteps_, 1);
  }
}

TEST_F(NorvaneScreenTweenAnimationTest, AShakeReturnsTheScaleToWhereItStarted) {
  auto shake = std::make_unique<TweenShakeAnimationSO>();
  shake->tweenDuration = 0.3f;
  shake->strength = 0.2f;
  shake->vibrato = 10;
  shake->randomness = 90.f;
  animation_->introAnimations = {engine::AssetDatabase::AddConfig("shake", std::move(shake))};
  Activate();
  // Unlike the scale steps, a shake works around the scale it finds, so an unusual start value of
  // 0.8 has to come back at the end.
  Panel()->SetLocalScale({0.8f, 0.8f, 0.8f});
  animation_->PlayIntroAnimation();
  Seconds(0.1);
  // 0.1 s lies inside the 0.3 s shake, so the panel must be away from its start value by now.
  EXPECT_NE(Panel()->localScale().x, 0.8f);
  Seconds(0.4);
  EXPECT_NEAR(Panel()->localScale().x, 0.8f, 1e-4f);
  EXPECT_EQ(introSteps_, 1);
}

TEST_F(NorvaneScreenTweenAnimationTest, AStepWithoutItsTargetCompletesSoTheChainGoesOn) {
  // The fade now has nothing to act on. If it never reported its completion, the punch behind it
  // would not start and the intro would never end.
  animation_->targetCanvasGroup = nullptr;
  animation_->introAnimations = {Fade(1.f, 0.2f), Punch(0.1f, 0.1f)};
  Activate();
  ListenForIntroEnd();
  animation_->PlayIntroAnimation();
  Seconds(0.5);
  EXPECT_EQ(introEnds_, 1);
}

TEST_F(NorvaneScreenTweenAnimationTest, StopAnimationOnlyLogs) {
  animation_->introAnimations = {Fade(1.f, 0.3f)};
  Activate();
  group_->SetAlpha(0.f);
  animation_->PlayIntroAnimation();
  animation_->StopAnimation();
  EXPECT_TRUE(log().Contains("Stop Tween Animation"));
  Seconds(0.5);
  // The fade still reaches its target after the stop call, so callers can't count on it to cut an
  // animation short.
  EXPECT_FLOAT_EQ(group_->alpha(), 1.f);
}

// Through the manager: a screen with this animation hides at the end of its outro, and the next one of its sort
// order comes up with its intro.
TEST_F(NorvaneScreenTweenAnimationTest, UnloadingThroughTheManagerHidesAfterTheOutroAndShowsTheNextWithItsIntro) {
  Ref<TweenAnimationSO> fadeIn = Fade(1.f, 0.2f);
  Ref<TweenAnimationSO> fadeOut = Fade(0.f, 0.2f);
  auto recipe = [fadeIn, fadeOut](const std::string& name) {
    // The builder holds copies of the name and the steps, because it is kept by the asset database
    // and may run after the function that registered it has returned.
    engine::AssetDatabase::RegisterTemplate(name, [name, fadeIn, fadeOut](engine::GameObject& root) {
      auto* screen = root.AddComponent<NorvaneScreen>();
      screen->_name = name;
      screen->_sortOrder = 1;
      // Reset runs before the lookup below, which takes the root's first child, with its
      // CanvasGroup, as the panel to animate.
      screen->Reset();
      auto* tween = root.AddComponent<NorvaneScreenTweenAnimation>();
      engine::Transform* panel = root.transform()->GetChild(0);
      tween->targetTransform = panel;
      tween->targetCanvasGroup = panel->gameObject()->GetComponent<engine::CanvasGroup>();
      tween->introAnimations = {fadeIn};
      tween->outroAnimations = {fadeOut};
      // A screen can name the object that carries its animation; here that is the screen's own
      // root.
      screen->screenAnimationObject = &root;
    });
    return engine::AssetDatabase::GetTemplate(name)->GetComponent<NorvaneScreen>();
  };
  // Both screens have sort order 1, so the second has to wait until the first is unloaded.
  NorvaneScreen* first = Manager().LoadScreen(recipe("First"), true, false, 0.f);
  NorvaneScreen* second = Manager().LoadScreen(recipe("Second"), true, false, 0.f);
  // Reads the panel of the loaded screen itself, not that of the template it was made from.
  auto alphaOf = [](NorvaneScreen* s) {
    return s->transform()->GetChild(0)->gameObject()->GetComponent<engine::CanvasGroup>()->alpha();
  };
  Seconds(0.3);
  ASSERT_TRUE(first->gameObject()->activeSelf());

  // The call reports success at once, while the screen stays active until its 0.2 s outro is over.
  // The next screen doesn't wait for that: one frame later both are up.
  EXPECT_TRUE(Manager().UnloadScreen(first, false));
  Frames(1);
  EXPECT_TRUE(first->gameObject()->activeSelf()) << "still playing its outro";
  EXPECT_TRUE(second->gameObject()->activeSelf());
  Seconds(0.3);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(alphaOf(first), 0.f);
  EXPECT_FLOAT_EQ(alphaOf(second), 1.f);

  Manager().LoadScreen(first, true, false, 0.f);  // second is up: first waits behind it, inactive
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_TRUE(Manager().UnloadScreen(second, false));
  Seconds(0.3);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(alphaOf(first), 1.f) << "shown again with its intro";
}

}  // namespace
}  // namespace crag
