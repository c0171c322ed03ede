// The state-machine screen animation and the composite holder.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/NorvaneMultipleAnimationHolderSO.h"
#include "framework/screens/NorvaneScreenTweenAnimation.h"
#include "framework/screens/NorvaneScreenUnityAnimation.h"
#include "framework/screens/TweenFadeAnimationSO.h"
#include "tests/framework/screens/ScreenFixture.h"

namespace crag {
namespace {

// Makes a controller with a single state whose clip has a length but moves nothing, so only the
// time it takes matters. Finish is called once the length is set, before the clip is handed to the
// controller.
std::shared_ptr<const engine::AnimatorController> OneClipController(float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "Play";
  clip->length = seconds;
  clip->Finish();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Play", clip);
  return controller;
}

class NorvaneScreenUnityAnimationTest : public testing::ScreenFixture {
 protected:
  // Builds the screen with either animator left out on request. Each animator sits on its own
  // child, and the root is inactive until the animator fields are set. The clips differ in length,
  // 0.3 s for the intro and 0.5 s for the outro.
  void Build(bool withIntro, bool withOutro) {
    root_ = world().CreateGameObject("Screen");
    root_->SetActive(false);
    animation_ = root_->AddComponent<NorvaneScreenUnityAnimation>();
    if (withIntro) {
      animation_->introAnimator = world().CreateGameObject("Intro", root_->transform())
                                      ->AddComponent<engine::Animator>(OneClipController(0.3f));
    }
    if (withOutro) {
      animation_->outroAnimator = world().CreateGameObject("Outro", root_->transform())
                                      ->AddComponent<engine::Animator>(OneClipController(0.5f));
    }
    root_->SetActive(true);
    animation_->OnOutroAnimationComplete().Add([this] { ++outroEnds_; });
  }

  engine::GameObject* root_ = nullptr;
  NorvaneScreenUnityAnimation* animation_ = nullptr;
  int outroEnds_ = 0;
};

TEST_F(NorvaneScreenUnityAnimationTest, HidingWaitsForTheOutroStateOrHidesAtOnceWithoutOne) {
  struct Case {
    bool intro;
    bool outro;
  };
  // Covers all four combinations, because the presence of an intro also changes the state of the
  // outro's animator.
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(::testing::Message() << "intro " << c.intro << ", outro " << c.outro);
    RestartWorld();
    outroEnds_ = 0;
    Build(c.intro, c.outro);

    animation_->PlayIntroAnimation();
    if (c.intro) {
      EXPECT_TRUE(animation_->IntroAnimator()->enabled());
    }
    if (c.outro) {
      // With an intro, the outro's animator must be off while the intro plays; without one,
      // nothing has switched it off and it is still enabled.
      EXPECT_EQ(animation_->OutroAnimator()->enabled(), !c.intro);
    }

    animation_->PlayOutroAnimation();
    if (!c.outro) {
      // Both the callback and the hiding happen inside the play call, as no time passes before
      // these checks.
      EXPECT_EQ(outroEnds_, 1) << "no outro: the callback runs at once";
      EXPECT_FALSE(root_->activeSelf());
      continue;
    }
    if (c.intro) {
      // Starting the outro switches the intro's animator off, so the two never run together.
      EXPECT_FALSE(animation_->IntroAnimator()->enabled());
    }
    EXPECT_TRUE(animation_->OutroAnimator()->enabled());
    // The outro clip lasts 0.5 s: at 0.3 s it is still going, and at 0.3 + 0.4 = 0.7 s it has
    // ended.
    Seconds(0.3);
    EXPECT_EQ(outroEnds_, 0) << "the outro is still playing";
    Seconds(0.4);
    EXPECT_EQ(outroEnds_, 1);
    EXPECT_TRUE(root_->activeSelf()) << "the outro clip hides the screen, not the component";
  }
}

TEST_F(NorvaneScreenUnityAnimationTest, AnOutroThatHidesTheScreenEndsWhenTheObjectGoes) {
  Build(true, true);
  animation_->PlayOutroAnimation();
  // Only 0.1 s of the 0.5 s outro has played, so the end reported below can come only from the
  // deactivation.
  Seconds(0.1);
  root_->SetActive(false);  // what an outro clip that deactivates the screen does
  EXPECT_EQ(outroEnds_, 1);
  root_->SetActive(true);
  // Longer than the whole clip, so an outro that resumed with the object would report its end a
  // second time.
  Seconds(1.0);
  EXPECT_EQ(outroEnds_, 1);
}

TEST_F(NorvaneScreenUnityAnimationTest, StopAnimationWarnsAndDoesNothing) {
  Build(true, true);
  animation_->StopAnimation();
  // The call is answered with a warning instead of an error, and exactly once.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "cannot stop"), 1);
}

// Tests the holder, which passes play calls on to several screen animations. The tween screens
// here are independent objects with their own panels, so the alpha of a panel shows whether its
// entry was played.
class NorvaneMultipleAnimationHolderTest : public testing::ScreenFixture {
 protected:
  NorvaneScreenTweenAnimation* TweenScreen(const char* name) {
    engine::GameObject* root = world().CreateGameObject(name);
    engine::GameObject* panel = world().CreateGameObject("Panel", root->transform());
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    // Starts the panel invisible, so the fade to 1 has a distance to cover and any progress shows
    // as an alpha above 0.
    group->SetAlpha(0.f);
    auto* tween = root->AddComponent<NorvaneScreenTweenAnimation>();
    tween->targetTransform = panel->transform();
    tween->targetCanvasGroup = group;
    tween->introAnimations = {Fade(1.f)};
    tween->outroAnimations = {Fade(0.f)};
    return tween;
  }
  // Each fade gets its own asset name from the counter and lasts 0.2 s, so the waits of 0.3 s in
  // these tests outlast it.
  engine::Ref<TweenAnimationSO> Fade(float alpha) {
    auto step = std::make_unique<TweenFadeAnimationSO>();
    step->targetAlpha = alpha;
    step->tweenDuration = 0.2f;
    return engine::AssetDatabase::AddConfig("fade" + std::to_string(++assets_), std::move(step));
  }
  static float Alpha(NorvaneScreenTweenAnimation* t) { return t->targetCanvasGroup->alpha(); }
  int assets_ = 0;
};

// InOrder does not play one entry after the other: for both types the entries start together, so
// the test makes the same demands of each.
TEST_F(NorvaneMultipleAnimationHolderTest, BothPlayTypesStartEveryEntryInTheSameFrameAndHideThemAll) {
  for (MultipleAnimationPlayType type : {MultipleAnimationPlayType::Parallel, MultipleAnimationPlayType::InOrder}) {
    SCOPED_TRACE(static_cast<int>(type));
    RestartWorld();
    NorvaneScreenTweenAnimation* a = TweenScreen("A");
    NorvaneScreenTweenAnimation* b = TweenScreen("B");
    // Made anew in each round, because its entries point to objects of the current world and those
    // go with the restart.
    NorvaneMultipleAnimationHolderSO holder;
    holder.playType = type;
    holder.screenAnimations = {a->gameObject(), b};  // an object carrying one, or the animation itself

    holder.PlayIntroAnimation();
    Frames(3);
    EXPECT_GT(Alpha(a), 0.f);
    // Equal alphas part-way through the fade show that both started in the same frame; a later
    // start would leave one behind.
    EXPECT_FLOAT_EQ(Alpha(a), Alpha(b));
    Seconds(0.3);
    holder.PlayOutroAnimation();
    Seconds(0.3);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
  }
}

TEST_F(NorvaneMultipleAnimationHolderTest, EntriesThatAreNotAnimationsAreSkippedWithAWarning) {
  NorvaneScreenTweenAnimation* a = TweenScreen("A");
  NorvaneMultipleAnimationHolderSO holder;
  // The holder lists itself as well, so playing it must not go round in circles. The real
  // animation comes last, which shows that the entries before it don't stop the rest.
  holder.screenAnimations = {world().CreateGameObject("Plain"), &holder, a};
  holder.PlayIntroAnimation();
  Seconds(0.3);
  EXPECT_FLOAT_EQ(Alpha(a), 1.f);
  // The plain object and the holder's own entry together give just one warning with this text.
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "not a screen animation"), 1);
}

TEST_F(NorvaneMultipleAnimationHolderTest, AScreenCanNameAHolderAsItsAnimation) {
  NorvaneScreenTweenAnimation* a = TweenScreen("A");
  auto holder = std::make_unique<NorvaneMultipleAnimationHolderSO>();
  holder->screenAnimations = {a};
  // The database takes ownership of the holder. The raw pointer it returns is what the template
  // and the checks below use.
  NorvaneMultipleAnimationHolderSO* asset = engine::AssetDatabase::AddConfig("holder", std::move(holder));
  engine::AssetDatabase::RegisterTemplate("Composite", [asset](engine::GameObject& root) {
    auto* screen = root.AddComponent<NorvaneScreen>();
    screen->_name = "Composite";
    screen->Reset();
    // Here the screen names an asset as its animation, not an object in its own hierarchy.
    screen->screenAnimationObject = asset;
  });
  NorvaneScreen* copy =
      Manager().LoadScreen(engine::AssetDatabase::GetTemplate("Composite")->GetComponent<NorvaneScreen>(), true, false, 0.f);
  // The loaded screen refers to the very same holder asset, not to a copy of it.
  EXPECT_EQ(copy->ScreenAnimation(), asset);
  Seconds(0.3);
  // The panel belongs to a separate object, so its fade can only have come through the holder when
  // the manager showed the screen.
  EXPECT_FLOAT_EQ(Alpha(a), 1.f);
}

}  // namespace
}  // namespace crag
