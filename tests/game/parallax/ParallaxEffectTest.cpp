/*
 * Drives a backdrop of repeating layers behind a moving target and checks layer lag, wrapping,
 * vertical share, re-anchoring and scaling. MakeBackdrop builds the hierarchy around the hub,
 * target and camera of ParallaxFixture; Drive then moves the target and runs one frame, and the
 * tests read back the layers' local positions or the effect's offset, origin and scale. Tests that
 * use Drive let one frame pass first with the target at rest, so that the measured travel is the
 * driven distance alone.
 */
#include "game/parallax/ParallaxEffect.h"

#include <ostream>

#include <gtest/gtest.h>

#include "tests/game/parallax/ParallaxFixture.h"

namespace crag {
namespace {

using engine::Vector3;

class ParallaxEffectTest : public testing::ParallaxFixture {
 protected:
  // A backdrop at depth x = -40 with `count` layers, each repeating every `length` units.
  ParallaxEffect* MakeBackdrop(int count, float length, Vector3 scale = {1.f, 1.f, 1.f}) {
    engine::GameObject* root = world().CreateGameObject("Backdrop");
    // The root stays inactive until the target, camera and layers are set, because activation
    // already uses them: the warning about a missing length is expected straight after this
    // method, before a frame has run.
    root->SetActive(false);
    root->transform()->SetPosition({-40.f, 0.f, 0.f});
    root->transform()->SetLocalScale(scale);
    effect = root->AddComponent<ParallaxEffect>();
    effect->zTarget = target;
    effect->configSo = camera.get();
    for (int i = 0; i < count; ++i) {
      engine::GameObject* layer = world().CreateGameObject("Layer", root->transform());
      world().CreateGameObject("Left", layer->transform());
      // This copy has to be in place before the Layer is built below, since its local z is what
      // the Layer takes as its length.
      world().CreateGameObject("Right", layer->transform())->transform()->SetLocalPosition({0.f, 0.f, length});
      effect->Layers.emplace_back(layer->transform());
    }
    root->SetActive(true);
    return effect;
  }

  [[nodiscard]] Vector3 LayerPosition(int i) const {
    return effect->Layers[static_cast<std::size_t>(i)].transform->localPosition();
  }

  ParallaxEffect* effect = nullptr;
};

TEST_F(ParallaxEffectTest, DeeperLayersLagByTheirShareOfTheTravelWhileTheFrontLayerRidesAlong) {
  // Ten units of travel leave the layers at 0, -3 and -6, shares of 0, 0.3 and 0.6. With two
  // layers the rear share is 0.45, as the later tests expect; both fit 0.9 x index / count. A
  // length of 1000 keeps wrapping out of these figures.
  MakeBackdrop(3, 1000.f);
  Frames(1);
  Drive({0.f, 0.f, 10.f});
  EXPECT_NEAR(LayerPosition(0).z, 0.f, 1e-5f);
  EXPECT_NEAR(LayerPosition(1).z, -3.f, 1e-4f);
  EXPECT_NEAR(LayerPosition(2).z, -6.f, 1e-4f);
  // The backdrop itself keeps its depth and follows the target.
  EXPECT_NEAR(effect->transform()->position().x, -40.f, 1e-5f);
  EXPECT_NEAR(effect->transform()->position().z, 10.f, 1e-5f);
}

TEST_F(ParallaxEffectTest, ALaggingLayerRepeatsEveryLayerLength) {
  MakeBackdrop(2, 10.f);
  Frames(1);
  Drive({0.f, 0.f, 55.5f});  // layer 1 lags by 0.45 x 55.5 = 24.975: 2.4975 lengths behind
  // Two whole lengths come off the lag: -24.975 + 20 = -4.975.
  EXPECT_NEAR(LayerPosition(1).z, -4.975f, 1e-3f);
}

TEST_F(ParallaxEffectTest, ALayerWithoutLengthIsMovedButNeverWrappedAndNeverHangs) {
  MakeBackdrop(2, 0.f);
  EXPECT_TRUE(log().Contains("without a positive length"));
  Frames(1);
  Drive({0.f, 0.f, 100.f});
  // The full lag of 0.45 x 100 remains, as there is no length to take off.
  EXPECT_NEAR(LayerPosition(1).z, -45.f, 1e-3f);
}

struct VerticalShareCase {
  const char* name;
  bool tutorialStarted;
  bool tutorialEnded;
  float expectedShare;  // of the target's climb that reaches the offset
};

void PrintTo(const VerticalShareCase& c, std::ostream* os) { *os << c.name; }

class ParallaxVerticalShareTest : public ParallaxEffectTest,
                                  public ::testing::WithParamInterface<VerticalShareCase> {};

TEST_P(ParallaxVerticalShareTest, TheTutorialDampsTheVerticalShare) {
  const VerticalShareCase c = GetParam();
  MakeBackdrop(2, 100.f);
  Frames(1);
  if (c.tutorialStarted) hub->onTutorialStart.Invoke();
  if (c.tutorialEnded) hub->onTutorialEnd.Invoke();
  // A climb of 5 gives an offset of 3 before any tutorial, 1 during it and 0.6 after it: the
  // factor 0.2 still applies once the tutorial has ended.
  Drive({0.f, 5.f, 0.f});
  EXPECT_NEAR(effect->Offset().y, 5.f * c.expectedShare, 1e-5f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ParallaxVerticalShareTest,
                         ::testing::Values(VerticalShareCase{"before any tutorial", false, false, 0.6f},
                                           VerticalShareCase{"during the tutorial", true, false, 1.f * 0.2f},
                                           VerticalShareCase{"after the tutorial", true, true, 0.6f * 0.2f}));

TEST_F(ParallaxEffectTest, TheRunsStartRestartAndEndReanchorTheBackdrop) {
  MakeBackdrop(2, 100.f);
  Frames(1);
  Drive({0.f, 2.f, 30.f});
  EXPECT_NE(effect->Offset(), Vector3::zero());
  // The unary plus turns each captureless lambda into a plain function pointer, giving the list
  // the single element type that auto needs.
  for (auto raise : {+[](CragController& h) { h.StartGame(); }, +[](CragController& h) { h.RestartGame(); },
                     +[](CragController& h) { h.EndGame(); }}) {
    // Driving before each event gives it a fresh offset to clear and moves the target off the
    // previous origin.
    Drive({0.f, 0.f, 7.f});
    raise(*hub);
    EXPECT_EQ(effect->Offset(), Vector3::zero());
    EXPECT_NEAR(effect->Origin().z, target->position().z, 1e-5f);
  }
}

TEST_F(ParallaxEffectTest, ShowingTheBackdropAgainReanchorsItWhereTheTargetIsNow) {
  MakeBackdrop(2, 1000.f);
  Frames(1);
  Drive({0.f, 3.f, 200.f});
  effect->gameObject()->SetActive(false);
  target->SetPosition({0.f, -4.f, 0.f});  // the next run starts elsewhere, and the backdrop missed its start
  effect->gameObject()->SetActive(true);
  Frames(1);
  // With the old anchor the offset would take in the jump from y = 3 to -4 and from z = 200 to 0.
  EXPECT_EQ(effect->Offset(), Vector3::zero());
  EXPECT_NEAR(LayerPosition(1).y, 0.f, 1e-5f);
}

TEST_F(ParallaxEffectTest, ScaleFollowsTheFieldOfViewFromTheBuiltScaleWithoutCompounding) {
  camera->data.SetFov(36.f);
  MakeBackdrop(1, 10.f, {2.f, 2.f, 2.f});
  // The built scale of 2 is multiplied by 36 / 18, which gives 4. Were the current scale used as
  // the base, each round of the loop below would double it again.
  EXPECT_NEAR(effect->transform()->localScale().x, 4.f, 1e-5f);
  for (int i = 0; i < 10; ++i) {
    effect->gameObject()->SetActive(false);
    effect->gameObject()->SetActive(true);
    camera->data.SetOffsetX(14.f);  // any camera option change rescales
  }
  EXPECT_NEAR(effect->transform()->localScale().x, 4.f, 1e-5f);
  camera->data.SetFov(18.f);
  EXPECT_NEAR(effect->transform()->localScale().y, 2.f, 1e-5f);
}

TEST_F(ParallaxEffectTest, AHiddenBackdropNoLongerHearsTheCameraOrTheRun) {
  MakeBackdrop(1, 10.f);
  effect->gameObject()->SetActive(false);
  camera->data.SetFov(36.f);
  // A listener still attached would have doubled the scale, since the field of view went from 18
  // to 36.
  EXPECT_NEAR(effect->transform()->localScale().x, 1.f, 1e-5f);
  hub->onTutorialStart.Invoke();
  EXPECT_NEAR(effect->yMultiplier, 0.6f, 1e-6f);
}

TEST_F(ParallaxEffectTest, WithoutATargetOrWithUpdatesOffTheBackdropStaysPut) {
  MakeBackdrop(2, 10.f);
  Frames(1);
  effect->updateParallax = false;
  Drive({0.f, 0.f, 5.f});
  EXPECT_NEAR(effect->transform()->position().z, 0.f, 1e-6f);
  effect->updateParallax = true;
  world().Destroy(target->gameObject());
  // Two frames are needed: the first still sees the target and catches up to z = 5, the second
  // runs without it and must leave the backdrop there.
  Frames(2);
  EXPECT_NEAR(effect->transform()->position().z, 5.f, 1e-6f);  // the last frame it still saw the target
}

}  // namespace
}  // namespace crag
