/*
 * Checks a backdrop that follows the target along z and turns its scenery by the distance
 * travelled. SetUp wires the effect while its root is inactive, then runs one frame so that later
 * steps are measured from the target at rest.
 */
#include "game/parallax/ParallaxRotationEffect.h"

#include <gtest/gtest.h>

#include "tests/game/parallax/ParallaxFixture.h"

namespace crag {
namespace {

using engine::Vector3;

class ParallaxRotationEffectTest : public testing::ParallaxFixture {
 protected:
  void SetUp() override {
    engine::GameObject* root = world().CreateGameObject("Turning backdrop");
    root->SetActive(false);
    root->transform()->SetPosition({-60.f, 0.f, 0.f});
    turning = world().CreateGameObject("Scenery", root->transform())->transform();
    effect = root->AddComponent<ParallaxRotationEffect>();
    effect->zTarget = target;
    effect->configSo = camera.get();
    effect->_yOffset = 4.f;
    effect->rotationSpeed = 3.f;
    effect->rotationTarget = turning;
    root->SetActive(true);
    Frames(1);
  }

  // Maps angles above 180 to negative ones, so a small turn back past 0 reads as -0.1 and not
  // 359.9, and differences stay small.
  [[nodiscard]] float Yaw() const {
    float y = turning->localEulerAngles().y;
    return y > 180.f ? y - 360.f : y;
  }

  ParallaxRotationEffect* effect = nullptr;
  engine::Transform* turning = nullptr;
};

TEST_F(ParallaxRotationEffectTest, FollowsTheTargetAtAFixedHeightAndDepth) {
  Drive({0.f, 9.f, 12.f});
  // The climb of 9 is ignored: the height comes from _yOffset and x from where the root was
  // placed.
  EXPECT_EQ(effect->transform()->position(), (Vector3{-60.f, 4.f, 12.f}));
  EXPECT_FLOAT_EQ(effect->LastTargetZ(), 12.f);
}

TEST_F(ParallaxRotationEffectTest, TurnsByTheDistanceTravelledTimesSpeedAndFrameTime) {
  const float before = Yaw();
  Drive({0.f, 0.f, 2.f});  // z step -2: the scenery turns by 2 x 3 x 1/60 degrees
  EXPECT_NEAR(Yaw() - before, 2.f * 3.f / 60.f, 1e-4f);
  Drive({0.f, 0.f, 0.f});  // standing still: no turn
  EXPECT_NEAR(Yaw() - before, 0.1f, 1e-4f);
}

TEST_F(ParallaxRotationEffectTest, TheRunsStartAndRestartPutItBackEvenWhileHidden) {
  Drive({0.f, 0.f, 30.f});
  effect->gameObject()->SetActive(false);
  for (auto raise : {+[](CragController& h) { h.StartGame(); }, +[](CragController& h) { h.RestartGame(); }}) {
    // Turned anew in each round, so that both events have a yaw to undo.
    turning->SetLocalEulerAngles({0.f, 25.f, 0.f});
    raise(*hub);
    EXPECT_NEAR(Yaw(), 0.f, 1e-4f);
    EXPECT_EQ(effect->transform()->position(), effect->StartPosition());
    // The reset takes the target's current z, not 0; otherwise the next frame would count the 30
    // units already driven as a new step.
    EXPECT_FLOAT_EQ(effect->LastTargetZ(), 30.f);
  }
}

TEST_F(ParallaxRotationEffectTest, ScaleFollowsTheFieldOfViewWithoutCompounding) {
  camera->data.SetFov(27.f);
  for (int i = 0; i < 5; ++i) {
    effect->gameObject()->SetActive(false);
    effect->gameObject()->SetActive(true);
  }
  // 27 / 18 = 1.5, however often the backdrop is shown again.
  EXPECT_NEAR(effect->transform()->localScale().z, 1.5f, 1e-5f);
}

}  // namespace
}  // namespace crag
