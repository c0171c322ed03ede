/*
 * Plays the bonus label animation on real text objects and samples it at chosen moments. An asset
 * holds the timings and the label's prefix; playing it shows the text, scales it out and back,
 * fades it and hides it again, while stopping cuts all of that short. The times waited sit just
 * before or after a phase boundary, so changing a duration in the set-up moves what each check
 * sees. The last test goes through the animator, which picks the label from a bonus table.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"
#include "game/vehicle/MultiplierAnimationSO.h"
#include "game/vehicle/MultiplierTextAnimator.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

class MultiplierTextTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    engine::Canvas* canvas = engine::UIFactory::CreateCanvas("Run screen");
    airText = engine::UIFactory::CreateText("AirTime", canvas->transform(), "");
    flipText = engine::UIFactory::CreateText("Flip", canvas->transform(), "");
    airText->gameObject()->SetActive(false);
    animation = std::make_unique<MultiplierAnimationSO>();
    animation->multiplierName = "AIR";
    animation->animationDuration = 2.f;
    animation->fadeDuration = 0.5f;
    animation->subsequentAnimationDuration = 0.5f;
    animation->startScale = 1.f;
    animation->endScale = 1.5f;
    animation->textAlphaValue = 0.9f;
  }

  engine::Text* airText = nullptr;
  engine::Text* flipText = nullptr;
  std::unique_ptr<MultiplierAnimationSO> animation;
};

TEST_F(MultiplierTextTest, AFirstBonusPopsForItsDurationThenFadesAndHides) {
  animation->PlayMultiplier(airText, "x2", 1.f);
  EXPECT_TRUE(airText->gameObject()->activeSelf());
  EXPECT_EQ(airText->text(), "AIR <size=+12>x2");
  EXPECT_FLOAT_EQ(airText->color().a, 0.9f);
  Seconds(0.5);
  // The scale peaks at half the given duration: 0.5 s into a 1 s pop it has reached endScale.
  EXPECT_NEAR(airText->transform()->localScale().x, 1.5f, 1e-3f);
  Seconds(0.55);  // moved out and back over the 1 s given
  EXPECT_TRUE(airText->gameObject()->activeSelf());
  EXPECT_LT(airText->color().a, 0.9f);  // fading
  // Now 1.65 s in, past the 1 s pop and the 0.5 s fade that follows it.
  Seconds(0.6);
  EXPECT_FALSE(airText->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(airText->color().a, 0.9f);  // ready for the next one
  EXPECT_FALSE(animation->FirstAnimationPlayed());
}

TEST_F(MultiplierTextTest, ABonusDuringARunningPopRestartsItShorter) {
  animation->PlayMultiplier(airText, "x1", 3.f);
  Seconds(0.4);
  animation->PlayMultiplier(airText, "x2", 3.f);  // 0.5 s now, whatever is given
  EXPECT_EQ(airText->text(), "AIR <size=+12>x2");
  EXPECT_NEAR(airText->transform()->localScale().x, 1.f, 1e-6f);
  // The restarted pop takes 0.5 s and the fade another 0.5 s, so 1.1 s is enough; with the 3 s
  // passed in, the text would still be showing.
  Seconds(0.55 + 0.55);
  EXPECT_FALSE(airText->gameObject()->activeSelf());
}

TEST_F(MultiplierTextTest, WithoutADurationTheAssetsOwnIsUsed) {
  animation->PlayMultiplier(flipText, "x1");
  // The asset's 2 s apply, so at 1.9 s the alpha is still textAlphaValue; pop and fade end at 2.5
  // s, before the next check at 2.6 s.
  Seconds(1.9);
  EXPECT_NEAR(airText->color().a, 1.f, 1e-6f);  // the other text is untouched
  EXPECT_FLOAT_EQ(flipText->color().a, 0.9f);   // still before the fade
  Seconds(0.7);
  EXPECT_FALSE(flipText->gameObject()->activeSelf());
}

TEST_F(MultiplierTextTest, StoppingHidesAndResetsTheTextAtOnce) {
  animation->StopMultiplier(airText);  // nothing shown yet: nothing to do
  animation->PlayMultiplier(airText, "x3", 1.f);
  Seconds(0.3);
  animation->StopMultiplier(airText);
  EXPECT_FALSE(airText->gameObject()->activeSelf());
  EXPECT_NEAR(airText->transform()->localScale().x, 1.f, 1e-6f);
  EXPECT_EQ(animation->TextComponent(), nullptr);
  // Longer than the 1.5 s the whole animation would have taken, so a tween left running would show
  // itself here.
  Seconds(2.0);  // no stale tween brings it back
  EXPECT_FALSE(airText->gameObject()->activeSelf());
}

TEST_F(MultiplierTextTest, TheAnimatorShowsTheTablesRowLabels) {
  BonusDataSO table;
  AirBonusVO air;
  air._bonusName = "Air x1";
  table.airTimeData = {air};
  FlipBonusVO flip;
  flip._bonusName = "Back x1";
  table.backFlipData = {flip};
  auto* animator = world().CreateGameObject("Animator")->AddComponent<MultiplierTextAnimator>();
  animator->airTimeText = airText;
  animator->flipText = flipText;
  animator->bonusDataSO = &table;
  // One asset serves both texts, which is why the flip label below also starts with AIR. The
  // front-flip asset stays unset on purpose for the last play call.
  animator->airTimeMultiplierAnimationSO = animation.get();
  animator->backFlipMultiplierAnimationSO = animation.get();
  animator->PlayAirTimeMultiplierAnimation(3, 0.5f);  // past the table: its last row
  EXPECT_EQ(airText->text(), "AIR <size=+12>Air x1");
  // Also past its table, which has a single back-flip row, so that row's label is used again.
  animator->PlayBackFlipMultiplierAnimation(2);
  EXPECT_EQ(flipText->text(), "AIR <size=+12>Back x1");
  animator->PlayFrontFlipMultiplierAnimation(1);  // no asset for it: nothing
  EXPECT_EQ(flipText->text(), "AIR <size=+12>Back x1");
  animator->StopAirTimeMultiplierAnimation();
  EXPECT_FALSE(airText->gameObject()->activeSelf());
}

}  // namespace
}  // namespace crag
