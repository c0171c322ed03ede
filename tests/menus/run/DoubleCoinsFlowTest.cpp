/*
 * Plays the offer to double a run's coins from the failed run to the closed offer. A rewarded
 * result credits the coins at once, and the flying coins and the counting label only catch up with
 * that balance afterwards. The tests therefore check the balance directly after the result and the
 * label some seconds later. While the offer is coming, the fail screen's continue button is off.
 */
#include <gtest/gtest.h>

#include "engine/app/RunReport.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "game/flow/BonusController.h"
#include "menus/run/DoubleBonusRewardScreenController.h"
#include "menus/run/DoubleReward.h"
#include "menus/run/FailScreenController.h"
#include "menus/run/RunScreenTexts.h"
#include "tests/menus/run/RunScreensFixture.h"

namespace crag {
namespace {

class DoubleCoinsFlowTest : public testing::RunScreensFixture {
 protected:
  // A run with many coins past the start session: its fail screen offers the double.
  FailScreenController* FailWithManyCoins(int coins) {
    // The play count has to be stored before the run starts and fails, because the end-of-run
    // decision makes no offer before the start session.
    SaveLoadController::SetInt(CustomSaveParameters::PlayCount, 5);
    StartRun();
    BonusController::Instance()->IncrementCoin(coins);
    FailRun();
    // The fail screen is made by the failing run, so it can be looked up only now. The result is
    // null if none was opened, which the tests check first.
    return engine::FindObjectOfType<FailScreenController>();
  }
  [[nodiscard]] static bool Interactable(const char* name, engine::World& w) {
    engine::GameObject* object = w.Find(name);
    // A name that is not found reads as not interactable; an object that is found must carry a
    // Button.
    return object && object->GetComponent<engine::Button>()->interactable();
  }
};

TEST_F(DoubleCoinsFlowTest, TheFirstOfferOfTheSessionIsGrantedOnceAndTheBurstEndsOnTheFinalBalance) {
  const int runCoins = 30000;
  FailScreenController* fail = FailWithManyCoins(runCoins);
  ASSERT_NE(fail, nullptr);
  ASSERT_EQ(fail->LastOutcome(), EndOfRunOutcome::Offer);
  EXPECT_FALSE(Interactable("ContinueButton", world())) << "off while the offer is coming";
  Seconds(1.0);  // the offer shows 1.8 s of real time after the fail screen opened
  ASSERT_TRUE(OnScreen("WatchAdButton"));
  DoubleBonusRewardScreenController* offer = fail->doubleBonusRewardScreen.get();
  ASSERT_NE(offer, nullptr);
  // Worked out from the same limit and function as the offer uses, so the test holds when the
  // limit changes, as long as it stays below the 30000 coins of the run.
  const int granted = RewardedCoinAmount(
      RemoteConfigController::GetInt(DoubleBonusRewardScreenController::MaxRewardedCoinLimitKey), runCoins);
  EXPECT_EQ(world().Find("BonusCoins")->GetComponent<engine::Text>()->text(), GroupedInt(granted));

  // Read before the result arrives, so that the difference is the grant alone and not the coins
  // the run itself brought in.
  const int balance = NorvaneResourceManager::Instance()->GetResource(ResourceType::Coin);
  offer->OnRewardedAdResult(AdResult::Opening);  // only logged
  EXPECT_TRUE(OnScreen("WatchAdButton"));
  offer->OnRewardedAdResult(AdResult::Rewarded);
  offer->OnRewardedAdResult(AdResult::Rewarded);  // a late repeat of the result is not a second grant
  EXPECT_EQ(NorvaneResourceManager::Instance()->GetResource(ResourceType::Coin), balance + granted);
  EXPECT_EQ(Reported("stageEndRewardedSeen"), 1);
  EXPECT_EQ(engine::RunReport::Data().value("coins_doubled", false), true);
  EXPECT_TRUE(Interactable("ContinueButton", world())) << "back once the offer has closed";

  const DoubleReward* reward = engine::FindObjectOfType<DoubleReward>();
  ASSERT_NE(reward, nullptr);
  Seconds(0.5);
  EXPECT_GT(reward->CoinsInFlight(), 0);
  // Start, flight and count-up add up to 2.95 s. With the 0.5 s above, 4 s have passed by the
  // checks, enough for the burst to be over.
  Seconds(3.5);  // the last coin starts after 0.95 s, flies 1 s, and its count-up takes 1 s
  EXPECT_EQ(reward->CoinsInFlight(), 0);
  EXPECT_LT(granted, runCoins) << "the limit holds the grant";
  EXPECT_EQ(fail->GetCoinText()->text(), GroupedInt(runCoins + granted)) << "the label ends on the coins credited";
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 0.f) << "the fail screen still holds the run";
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(DoubleCoinsFlowTest, DecliningClosesTheOfferWithoutAGrant) {
  // 25000 lies above the 20000 coins that an offer requires.
  FailScreenController* fail = FailWithManyCoins(25000);
  ASSERT_NE(fail, nullptr);
  ASSERT_EQ(fail->LastOutcome(), EndOfRunOutcome::Offer);
  Seconds(1.0);
  const int balance = NorvaneResourceManager::Instance()->GetResource(ResourceType::Coin);
  // The first tap must be accepted. The one after it falls in the closing animation and may be
  // refused, so its result is dropped; either way the balance has to stay put.
  ASSERT_TRUE(Tap("NoThanksButton"));
  (void)Tap("NoThanksButton");  // during the outro
  EXPECT_EQ(NorvaneResourceManager::Instance()->GetResource(ResourceType::Coin), balance);
  EXPECT_TRUE(Interactable("ContinueButton", world()));
  // The continue button is back at once, but the offer itself leaves the screen only when its
  // outro has played.
  Seconds(1.0);
  EXPECT_FALSE(OnScreen("WatchAdButton"));
  EXPECT_FALSE(OnScreen("AdBreakScreen")) << "an offer made without the ad break opens none";
}

}  // namespace
}  // namespace crag
