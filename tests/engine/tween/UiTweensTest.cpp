/*
 * Checks the UI tween functions from start to finish: a test starts a tween on a component, lets
 * the fixture run time with Seconds, then reads the component's own getters. The cases cover a
 * fade that ignores the time scale, colour, alpha and fill tweens running side by side, and a null
 * target.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

class UiTweensTest : public crag::testing::EngineTest {};

TEST_F(UiTweensTest, ScreenFadeRunsOnRealTimeWhilePaused) {
  auto* group = world().CreateGameObject("Screen")->AddComponent<CanvasGroup>();
  bool hidden = false;
  // SetUpdate(true) puts the tween on unscaled time; otherwise the zero time scale below would
  // hold it at its start.
  DOFade(group, 0.0f, 0.5f).SetUpdate(true).OnComplete([&] { hidden = true; });
  Time::SetTimeScale(0.0f);
  Seconds(0.25);
  EXPECT_GT(group->alpha(), 0.0f);
  EXPECT_LT(group->alpha(), 1.0f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_TRUE(hidden);
}

TEST_F(UiTweensTest, TextAlphaImageColourAndFill) {
  GameObject* go = world().CreateGameObject("Hud");
  auto* text = go->AddComponent<Text>();
  auto* image = world().CreateGameObject("Fuel")->AddComponent<Image>();
  text->SetColor(Color(1, 0.5f, 0, 1));
  DOFade(text, 0.0f, 0.2f);
  DOColor(image, Color::red(), 0.2f);
  image->SetFillAmount(1.0f);
  DOFillAmount(image, 0.25f, 0.2f);
  Seconds(0.5);
  // Only alpha may move; red and green keep the values set above.
  EXPECT_EQ(text->color(), Color(1, 0.5f, 0, 0));
  EXPECT_EQ(image->color(), Color::red());
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
}

TEST_F(UiTweensTest, NullComponentIsANoOpWithAWarning) {
  EXPECT_FALSE(DOFade(static_cast<CanvasGroup*>(nullptr), 0.0f, 1.0f).IsActive());
  EXPECT_EQ(log().Count(LogLevel::Warning, "null component"), 1);
}

}  // namespace
}  // namespace engine
