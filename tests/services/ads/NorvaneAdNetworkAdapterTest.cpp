// The ad-network adapter over the SDK stand-in: its life from initialisation to reload, its retries, loads that
// overlap, and the impressions it reports.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdk/AnalyticsSdk.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/GameTime.h"
#include "services/analytics/AnalyticsLogger.h"
#include "tests/services/ads/AdFixture.h"

namespace crag {
namespace {

using engine::AdFormat;
using Seq = std::vector<std::string>;

class NorvaneAdNetworkAdapterTest : public testing::AdFixture {};

// The reload delay runs on game time, not real time: the test freezes the time scale after the
// close and expects the count to stand still, then lets 4.9 and 0.2 seconds pass to bracket the
// five-second mark.
TEST_F(NorvaneAdNetworkAdapterTest, AShownAdReloadsFiveSecondsOfGameTimeAfterItsClose) {
  MakeAds();
  controller->Run();
  Frames(6);
  EXPECT_EQ(Names(), (Seq{"InterstitialLoaded", "RewardedLoaded"}));
  EXPECT_TRUE(adapter->IsInitialized());
  // Dropping the two start-up loads here lets the later lists start at the show.
  events.clear();

  controller->ShowInterstitialAd(false);
  Frames(2);
  Seconds(2.5);
  CloseAd();
  EXPECT_EQ(Names(), (Seq{"InterstitialOpened", "InterstitialClosed"}));
  GameTime::SetTimeScale(0.f);
  Seconds(10.0);
  // The one call counted is the start-up load, so the ten seconds spent at time scale 0 added
  // nothing.
  EXPECT_EQ(Sdk().LoadCalls(AdFormat::Interstitial), 1) << "no reload while the game is paused";
  GameTime::SetTimeScale(1.f);
  Seconds(4.9);
  EXPECT_EQ(Sdk().LoadCalls(AdFormat::Interstitial), 1);
  // 4.9 + 0.2 = 5.1 seconds of running game time, just past the delay, and the extra frame leaves
  // room for the load to answer.
  Seconds(0.2);
  Frames(1);
  EXPECT_EQ(Sdk().LoadCalls(AdFormat::Interstitial), 2);
  // The old ad is destroyed before the new one reports itself loaded, so the order of the last two
  // names matters.
  EXPECT_EQ(Names(), (Seq{"InterstitialOpened", "InterstitialClosed", "InterstitialDestroyed", "InterstitialLoaded"}));
}

TEST_F(NorvaneAdNetworkAdapterTest, AFailedFirstLoadIsReportedAndRetriedEveryFiveSeconds) {
  // Set before MakeAds so that the very first load of both kinds already comes back without an ad.
  Controls().fill = false;
  MakeAds();
  controller->Run();
  Frames(6);
  EXPECT_EQ(Names(), (Seq{"InterstitialLoadFailed", "RewardedLoadFailed"}));
  EXPECT_EQ(adapter->RewardedAd(), nullptr);
  // Each wait of 5.1 seconds spans one retry: the first load plus one makes 2, and a second wait,
  // 10.2 seconds in total, makes 3. Filling is switched on between the two, so the third load is
  // the one that succeeds.
  Seconds(5.1);
  EXPECT_EQ(Sdk().LoadCalls(AdFormat::Rewarded), 2);
  Controls().fill = true;
  Seconds(5.1);
  EXPECT_EQ(Sdk().LoadCalls(AdFormat::Rewarded), 3);
  EXPECT_TRUE(NorvaneAdManager::IsRewardedReady());
}

// One initialise call comes from Run and the second from the show. As neither completes, no load
// may be asked for and nothing may be presented.
TEST_F(NorvaneAdNetworkAdapterTest, AShowBeforeInitialisationStartsAnotherAndShowsNothing) {
  Controls().neverInitialize = true;
  MakeAds();
  controller->Run();
  Frames(2);
  controller->ShowInterstitialAd(false);
  Frames(2);
  EXPECT_EQ(Sdk().InitializeCalls(), 2);
  EXPECT_EQ(Sdk().Presentations(AdFormat::Interstitial), 0);
  EXPECT_EQ(Sdk().LoadCalls(AdFormat::Interstitial), 0);
}

TEST_F(NorvaneAdNetworkAdapterTest, OfflineNothingStartsAndEveryShowTriesAgain) {
  engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
  MakeAds();
  controller->Run();
  // The controller counts as finished even with no network, although no ad was prepared.
  EXPECT_TRUE(controller->IsFinished());
  controller->ShowRewarded(false);
  Frames(2);
  EXPECT_EQ(Sdk().InitializeCalls(), 0);
  // With the network back, the next show is what starts the SDK, exactly once; the six frames then
  // cover both initialisation and the first loads.
  engine::Reachability::SetOverride(engine::NetworkReachability::ViaCarrierDataNetwork);
  controller->ShowRewarded(false);
  Frames(6);
  EXPECT_EQ(Sdk().InitializeCalls(), 1);
  EXPECT_TRUE(NorvaneAdManager::IsAdsInitialized());
  EXPECT_TRUE(NorvaneAdManager::IsRewardedReady());
}

TEST_F(NorvaneAdNetworkAdapterTest, OverlappingLoadsKeepTheNewestAdAndLeaveNoneHoldingHandlers) {
  MakeReadyAds();
  // Holding a strong pointer keeps the old ad alive after the adapter lets go of it, so its state
  // can still be read below.
  const std::shared_ptr<engine::FullScreenAd> first = adapter->InterstitialAd();
  // The delay is raised after the ready ads are loaded, so it slows just the two requests that
  // follow and makes them overlap.
  Controls().loadDelaySeconds = 1.0;
  controller->RequestInterstitialAd();
  Frames(1);
  controller->RequestInterstitialAd();  // before the first answers
  EXPECT_TRUE(first->IsDestroyed());
  EXPECT_EQ(first->HandlerCount(), 0u);
  // The second request starts one frame after the first, so 1.5 seconds cover both one-second
  // answers.
  Seconds(1.5);
  const std::shared_ptr<engine::FullScreenAd> kept = adapter->InterstitialAd();
  ASSERT_NE(kept, nullptr);
  EXPECT_NE(kept, first);
  EXPECT_EQ(Names(), (Seq{"InterstitialDestroyed", "InterstitialLoaded"}))
      << "the second load found the first ad already destroyed, and only the newest answer is heard";
  EXPECT_EQ(kept->HandlerCount(), 4u);
  // These are weak pointers, so an ad that nobody holds any more locks to null and is skipped. One
  // still alive that is neither the kept ad nor a rewarded one must be destroyed and hold no
  // handlers.
  for (const std::weak_ptr<engine::FullScreenAd>& delivered : Sdk().DeliveredAds()) {
    std::shared_ptr<engine::FullScreenAd> ad = delivered.lock();
    if (!ad || ad == kept || ad->format() != AdFormat::Interstitial) continue;
    EXPECT_TRUE(ad->IsDestroyed());
    EXPECT_EQ(ad->HandlerCount(), 0u);
  }
}

TEST_F(NorvaneAdNetworkAdapterTest, ALoadWhileTheKindIsOnScreenWaitsForItsClose) {
  MakeReadyAds();
  controller->ShowRewarded(false);
  Frames(2);
  // The rewarded interstitial request counts as a load of the Rewarded kind, which is on screen at
  // this moment, so it must neither load nor destroy the ad being watched.
  controller->RequestRewardedInterstitialAd();
  Frames(2);
  EXPECT_EQ(Sdk().LoadCalls(AdFormat::Rewarded), 1);
  EXPECT_FALSE(adapter->RewardedAd()->IsDestroyed());
  Seconds(5.5);
  CloseAd();
  Seconds(5.5);
  // One start-up load and one after the close: the request made during the show does not add a
  // third.
  EXPECT_EQ(Sdk().LoadCalls(AdFormat::Rewarded), 2);
}

TEST_F(NorvaneAdNetworkAdapterTest, EachPaidImpressionIsReportedOnceToAnalytics) {
  struct Case {
    const char* name;
    bool analyticsReady;
    bool duplicates;
    AdFormat kind;
    std::int64_t micros;
    const char* currency;
  };
  const Case cases[] = {
      {"interstitial", true, false, AdFormat::Interstitial, 1'500'000, "EUR"},
      {"rewarded", true, false, AdFormat::Rewarded, 4200, "USD"},
      {"paid reported twice", true, true, AdFormat::Interstitial, 1'500'000, "EUR"},
      {"analytics not ready: dropped", false, false, AdFormat::Rewarded, 1'500'000, "EUR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins in a fresh world, and the readiness, saved levels and ad controls are set
    // up again before the ads are made.
    FreshWorld();
    if (c.analyticsReady) MakeAnalyticsReady();
    engine::AnalyticsSdk::Current().ClearRecords();
    SaveLoadController::SetInt("active_level", 7);
    SaveLoadController::SetInt("active_level_unique_id", 3);
    Controls().paidValueMicros = c.micros;
    Controls().paidCurrencyCode = c.currency;
    Controls().duplicateCallbacks = c.duplicates;
    // The ad closes by itself once the reward is due, so the case needs no CloseAd.
    Controls().closeMode = engine::AdCloseMode::AfterReward;
    Sdk().displaySettings() = {0.f, 0.f};
    MakeReadyAds();
    AnalyticsLogger* logger = world().CreateGameObject("Logger")->AddComponent<AnalyticsLogger>();
    const bool interstitial = c.kind == AdFormat::Interstitial;
    if (interstitial) {
      controller->ShowInterstitialAd(false);
    } else {
      controller->ShowRewarded(false);
    }
    Seconds(1.0);
    // Micros are millionths of a currency unit: 1,500,000 gives 1.5 and 4200 gives 0.0042. The
    // comparisons below are exact, so the reported value has to equal this same double.
    const double value = static_cast<double>(c.micros) / 1e6;
    std::vector<std::string> sent;
    for (const engine::AnalyticsEvent& event : engine::AnalyticsSdk::Current().LoggedEvents()) {
      // Searching backwards from position 0 can match only at the start of the name, which makes
      // this a prefix test.
      if (event.name.rfind("custom_", 0) != 0) continue;  // the logger's own events
      sent.push_back(event.name);
      ASSERT_EQ(event.parameters.size(), 2u);
      EXPECT_EQ(event.parameters[0].name, "value");
      EXPECT_EQ(std::get<double>(event.parameters[0].value), value);
      EXPECT_EQ(event.parameters[1].name, "currency");
      EXPECT_EQ(std::get<std::string>(event.parameters[1].value), c.currency);
    }
    // The pointers refer to entries in the logger's own list, so no frame may run and no event may
    // be reported while they are in use.
    std::vector<const AnalyticsLogger::Report*> seen;
    for (const AnalyticsLogger::Report& report : logger->RecentReports()) {
      if (report.name == "interstitialSeen" || report.name == "rewardedSeen") seen.push_back(&report);
    }
    if (!c.analyticsReady) {
      EXPECT_TRUE(sent.empty());
      EXPECT_TRUE(seen.empty());
      continue;
    }
    // The event for the kind comes first, then the general one. The case with duplicated callbacks
    // expects the same two names, so a repeated paid callback must add nothing.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        interstitial ? "custom_interstitial_ad_impression" : "custom_rewarded_ad_impression",
                        "custom_ad_impression"}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]->name, interstitial ? "interstitialSeen" : "rewardedSeen");
    EXPECT_EQ(seen[0]->parameters["ad_value"], value);
    EXPECT_EQ(seen[0]->parameters["level_id"], 7);
    EXPECT_EQ(seen[0]->parameters["unique_level_id"], 3);
  }
}

}  // namespace
}  // namespace crag
