// The fail-offer-continue scenario (tests/scenarios/fail-offer-continue.json) on the real game: a run past the
// first sessions (its stored "Play_Count" seeded by the script) made rich on the debug panel's run page, its tank
// emptied on the fuel page so it fails out of fuel, the double-coins offer taken with a rewarded ad watched to its
// end, and continue back to the garage. The grant
// is the run's coins up to the remote limit, credited once.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/sdk/AdNetworkSdk.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "game/flow/CragController.h"
#include "game/flow/RunDebugOptions.h"
#include "menus/run/DoubleBonusRewardScreenController.h"
#include "menus/run/RunScreenTexts.h"
#include "menus/garage/GarageScreenController.h"
#include "tests/game/run/ScenarioFixture.h"

namespace crag::testing {
namespace {

class FailOfferContinueScenarioTest : public ScenarioFixture {};

TEST_F(FailOfferContinueScenarioTest, TheOfferIsTakenWithARewardedAdAndTheRunContinuesToTheGarage) {
  network = engine::NetworkReachability::ViaLocalAreaNetwork;  // the rewarded ad needs the ad network
  // As in a headless process: nobody watches the ad, so it takes no time and closes itself once it has paid.
  engine::AdNetworkSdk& ads = world().System<engine::AdNetworkSdk>();
  ads.testControls().closeMode = engine::AdCloseMode::AfterReward;
  ads.displaySettings().rewardedSeconds = 0.f;
  ads.displaySettings().interstitialCloseDelaySeconds = 0.f;
  const engine::Json report = PlayScenario("fail-offer-continue");
  EXPECT_EQ(report.value("coins_doubled", false), true);
  const int coins = report.value("coins", 0);
  EXPECT_GT(coins, RunDebugOptions::RunCoinsStep) << "the run's own coins and the debug panel's";
  const int granted = RewardedCoinAmount(
      RemoteConfigController::GetInt(DoubleBonusRewardScreenController::MaxRewardedCoinLimitKey), coins);
  EXPECT_GT(granted, 0);
  EXPECT_EQ(report.value("coin_balance", 0),
            GarageScreenController::StartingCoins + coins - RunDebugOptions::RunCoinsStep + granted)
      << "the first launch's coins, the pickups, then the grant once; the debug coins count in the run only";
  EXPECT_EQ(report.value("Play_Count", 0), 4) << "the seeded three and this run";
  EXPECT_EQ(report.value("run_active", true), false);
  EXPECT_EQ(report.value("fail_cause", std::string()), "OutOfFuel");
  const CragController* hub = CragController::Instance();
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(hub->IsRunActive()) << "back in the garage";
  const engine::Scene* active = world().Scenes().GetActiveScene();
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(active->name(), "Game");
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning, "Scripted"), 0) << "every scripted tap and action found its target";
}

}  // namespace
}  // namespace crag::testing
