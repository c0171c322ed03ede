// The node-based panel animation: what each node leaves behind, event timing, and real-time delays.

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/TarnTarnScreenAnimation.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

// Builds a popup root with a child panel, puts the animation on the root and checks what its
// alpha, scale and position nodes leave on the panel after Show and Hide. Tests switch nodes on
// through their settings, let time pass, then read the panel's values and the event counters. The
// order of set-up matters: the component records the panel's values when it wakes, so starting
// values must be set before the root is activated or first shown.
class TarnTarnScreenAnimationTest : public testing::EngineTest {
 protected:
  void Build(bool withGroup = true) {
    root_ = world().CreateGameObject("Popup");
    engine::GameObject* panel = world().CreateGameObject("Panel", root_->transform());
    rect_ = engine::RectTransform::Of(panel);
    rect_->SetAnchoredPosition({10.f, 20.f});
    if (withGroup) group_ = panel->AddComponent<engine::CanvasGroup>();
    // Inactive before the component is added, so that it does not wake here and a test can still
    // choose the values it will capture.
    root_->SetActive(false);
    animation_ = root_->AddComponent<TarnTarnScreenAnimation>();
    if (withGroup) animation_->AnimationAlpha.Show.CanvasGroup = group_;
    subscriptions_ += animation_->OnShowStarted.Subscribe([this] { ++showStarted_; });
    subscriptions_ += animation_->OnShowFinished.Subscribe([this] { ++showFinished_; });
    subscriptions_ += animation_->OnHideFinished.Subscribe([this] { ++hideFinished_; });
  }
  static void SetAlphaValues(UIAnimationNodeBaseValues<float>& v, float from, float to, float seconds) {
    v.From = from;
    v.To = to;
    v.Duration = seconds;
  }

  engine::GameObject* root_ = nullptr;
  engine::RectTransform* rect_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
  TarnTarnScreenAnimation* animation_ = nullptr;
  engine::SubscriptionSet subscriptions_;
  int showStarted_ = 0, showFinished_ = 0, hideFinished_ = 0;
};

TEST_F(TarnTarnScreenAnimationTest, EachNodeEndsWhereItsSettingsSay) {
  // The alpha values in use are all different, so the final number tells which source it came
  // from: 0.5 from waking, 0.3 set just before Show, 0.2 and 0.9 from the show, 0.7 and 0.05 from
  // the hide.
  struct Case {
    const char* what;
    bool showAnimate;
    bool hideAnimate;
    bool reverse;
    bool hide;       // play a hide after the show
    float expected;  // the alpha at the end
  };
  const Case cases[] = {
      {"show animated", true, false, true, false, 0.9f},
      {"show not animated: snaps to the value at wake", false, false, true, false, 0.5f},
      {"hide reversed: plays the show backwards", true, true, true, true, 0.2f},
      {"hide with its own values", true, true, false, true, 0.05f},
      {"hide not animated: keeps the value", true, false, true, true, 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row needs a component that has not woken yet. The event counters are not reset by this,
    // so the test reads none of them.
    RestartWorld();
    Build();
    group_->SetAlpha(0.5f);
    root_->SetActive(true);  // wakes: captures alpha 0.5
    auto& node = animation_->AnimationAlpha;
    node.Enable = true;
    node.ReverseShowAnimation = c.reverse;
    node.Show.Animate = c.showAnimate;
    SetAlphaValues(node.Show.AnimationValues, 0.2f, 0.9f, 0.2f);
    node.Hide.Animate = c.hideAnimate;
    SetAlphaValues(node.Hide.AnimationValues, 0.7f, 0.05f, 0.2f);
    // Differs from the captured 0.5, so a show that merely left the alpha alone would end at 0.3
    // and fail the second row.
    group_->SetAlpha(0.3f);

    animation_->Show();
    // Twice the 0.2 s duration, so the node has finished before the hide starts from its end
    // value.
    Seconds(0.4);
    if (c.hide) {
      animation_->Hide();
      Seconds(0.4);
    }
    EXPECT_FLOAT_EQ(group_->alpha(), c.expected);
    EXPECT_FALSE(animation_->IsPlaying());
  }
}

TEST_F(TarnTarnScreenAnimationTest, WithoutNodesShowEndsAtOnceAndHideDeactivatesOneFrameAfterItsEnd) {
  Build();
  // The root was never activated, so Show has to do it. With no node enabled, both show events
  // arrive within the call.
  animation_->Show();
  EXPECT_EQ(showStarted_, 1);
  EXPECT_EQ(showFinished_, 1);
  EXPECT_TRUE(root_->activeSelf());

  animation_->Hide();
  EXPECT_EQ(hideFinished_, 1);
  EXPECT_TRUE(root_->activeSelf());
  Frames(1);
  EXPECT_FALSE(root_->activeSelf());
}

TEST_F(TarnTarnScreenAnimationTest, StartDelaysAndInterpolationRunWhileThePauseMenuIsUp) {
  Build();
  root_->SetActive(true);
  auto& node = animation_->AnimationScale;
  node.Enable = true;
  node.Show.Animate = true;
  node.Show.AnimationValues.From = {0.f, 0.f, 0.f};
  node.Show.AnimationValues.To = {1.f, 1.f, 1.f};
  node.Show.AnimationValues.Duration = 0.2f;
  node.Show.AnimationValues.StartDelay = 0.2f;
  engine::Time::SetTimeScale(0.f);
  animation_->Show();
  // Delay and interpolation take 0.2 s each, 0.4 s together, and both must pass on real time
  // because game time is stopped.
  Seconds(0.6);
  EXPECT_FLOAT_EQ(rect_->localScale().x, 1.f);
  EXPECT_EQ(showFinished_, 1);
}

TEST_F(TarnTarnScreenAnimationTest, ThePositionNodeMovesTheAnchoredPositionAndShowPutsItBack) {
  Build();
  root_->SetActive(true);
  auto& node = animation_->AnimationPosition;
  node.Enable = true;
  node.Hide.Animate = true;
  node.ReverseShowAnimation = false;
  node.Hide.AnimationValues.From = {10.f, 20.f, 0.f};
  node.Hide.AnimationValues.To = {10.f, -400.f, 0.f};
  node.Hide.AnimationValues.Duration = 0.2f;
  animation_->Hide();
  Seconds(0.3);
  EXPECT_FLOAT_EQ(rect_->anchoredPosition().y, -400.f);
  EXPECT_FALSE(root_->activeSelf());

  // No time passes between this call and the checks, so the position captured at waking, (10, 20),
  // must be back at once.
  animation_->Show();
  EXPECT_FLOAT_EQ(rect_->anchoredPosition().x, 10.f);
  EXPECT_FLOAT_EQ(rect_->anchoredPosition().y, 20.f);
}

TEST_F(TarnTarnScreenAnimationTest, ShowingDuringAHideStopsTheHidesNodes) {
  Build();
  root_->SetActive(true);
  auto& node = animation_->AnimationAlpha;
  node.Enable = true;
  node.Show.Animate = true;
  node.Hide.Animate = true;
  SetAlphaValues(node.Show.AnimationValues, 0.f, 1.f, 0.3f);
  animation_->Hide();  // reversed: 1 -> 0
  Seconds(0.1);
  animation_->Show();
  // The hide is cut off 0.1 s into its 0.3 s. This wait runs past the point where it would have
  // ended, so a node left running would have pulled the alpha down, and its finish would have been
  // counted.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(group_->alpha(), 1.f);
  EXPECT_TRUE(root_->activeSelf());
  EXPECT_EQ(hideFinished_, 0);
}

TEST_F(TarnTarnScreenAnimationTest, AShowUnderAnInactiveParentDoesNotClaimToPlay) {
  engine::GameObject* parent = world().CreateGameObject("Parent");
  Build();
  root_->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  // The start event is still raised, but the panel is not active in the hierarchy, so IsPlaying
  // must stay false.
  animation_->Show();
  EXPECT_EQ(showStarted_, 1);
  EXPECT_FALSE(animation_->IsPlaying());
}

TEST_F(TarnTarnScreenAnimationTest, APanelWithoutACanvasGroupStillShowsAndHides) {
  Build(false);
  animation_->AnimationScale.Enable = true;
  animation_->Show();
  animation_->Hide();
  Frames(2);
  EXPECT_FALSE(root_->activeSelf());
}

}  // namespace
}  // namespace crag
