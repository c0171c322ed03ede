// Every mode of the advertising SDK stand-in through the adapter, the bus and the controller together: what a
// screen hears, what the bus saw (always on the main thread), and the reward granted once.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "game/flow/GameTime.h"
#include "tests/services/ads/AdFixture.h"

namespace crag {
namespace {

using engine::AdCloseMode;

class AdServicesModesTest : public testing::AdFixture {};

TEST_F(AdServicesModesTest, ARewardedShowInEveryModeGivesOneResultHeardOnTheMainThread) {
  struct Case {
    const char* name;
    AdCloseMode closeMode;
    double userClosesAt;  // seconds after the show (ByUser only)
    std::vector<AdResult> heard;
  };
  const Case cases[] = {
      {"watched to the end, closed by itself", AdCloseMode::AfterReward, 0.0,
       {AdResult::Opening, AdResult::Rewarded}},
      {"close reported before the reward", AdCloseMode::BeforeReward, 0.0, {AdResult::Opening, AdResult::Rewarded}},
      {"closed at once", AdCloseMode::Early, 0.0, {AdResult::Opening, AdResult::Skipped}},
      {"a person closes it after the countdown", AdCloseMode::ByUser, 6.0, {AdResult::Opening, AdResult::Rewarded}},
      {"a person closes it early", AdCloseMode::ByUser, 2.0, {AdResult::Opening, AdResult::Skipped}},
  };
  // Two callback counts, two threads and five ways of closing make 20 shows, and the expected
  // results depend on the way of closing alone.
  for (const bool duplicates : {false, true}) {
    for (const bool worker : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << (duplicates ? ", callbacks twice" : "")
                                          << (worker ? ", on a worker thread" : ""));
        FreshWorld();
        Controls().duplicateCallbacks = duplicates;
        Controls().workerThreadCallbacks = worker;
        Controls().closeMode = c.closeMode;
        // Nobody watches the self-closing modes: a headless run's zero-length display.
        if (c.closeMode != AdCloseMode::ByUser) Sdk().displaySettings() = {0.f, 0.f};
        MakeReadyAds();
        // A volume other than 1 tells a true restore from a reset to full volume.
        engine::AudioListener::SetVolume(0.8f);
        int rewards = 0;
        controller->ShowRewarded(false);
        // Subscribing has to follow the show call, which drops the listeners added before it.
        ListenRewarded();
        // A second listener counts the grants by itself, so a reward paid twice under doubled
        // callbacks would show up as 2.
        engine::Subscription granted = controller->OnRewardedAdResultChanged.Subscribe([&](AdResult r) {
          rewards += r == AdResult::Rewarded ? 1 : 0;
        });
        Frames(2);
        ASSERT_EQ(Sdk().Presentations(engine::AdFormat::Rewarded), 1);
        if (c.closeMode == AdCloseMode::ByUser) {
          EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.f);
          // The reward is earned somewhere between these times: closing at 2 s gives Skipped,
          // closing at 6 s gives Rewarded.
          Seconds(c.userClosesAt);
          CloseAd();
        }
        // A close without a reward is held open for a while in case the reward arrives late, so
        // Skipped is heard only after this wait.
        Seconds(1.0);
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(rewardedResults, c.heard);
        EXPECT_EQ(rewards, c.heard.back() == AdResult::Rewarded ? 1 : 0);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.8f);
        // The recorder compares the thread of each notification with the one that built the
        // fixture, so a worker callback passed on directly would fail here.
        for (const Raised& r : events) EXPECT_TRUE(r.onMainThread) << r.name;
        EXPECT_FALSE(NorvaneAdManager::IsRewardedReady());
        Seconds(5.5);  // the reload
        EXPECT_TRUE(NorvaneAdManager::IsRewardedReady());
      }
    }
  }
}

TEST_F(AdServicesModesTest, AnInterstitialInEveryCallbackModeOpensOnceAndClosesAsRewarded) {
  for (const bool duplicates : {false, true}) {
    for (const bool worker : {false, true}) {
      SCOPED_TRACE(::testing::Message() << (duplicates ? "callbacks twice" : "callbacks once")
                                        << (worker ? ", on a worker thread" : ""));
      FreshWorld();
      Controls().duplicateCallbacks = duplicates;
      Controls().workerThreadCallbacks = worker;
      // This also empties the recorded events, so the openings counted below belong to this show
      // and not to the loading.
      MakeReadyAds();
      controller->ShowInterstitialAd(false);
      ListenInterstitial();
      Frames(2);
      ASSERT_NE(Panel(), nullptr);
      EXPECT_FALSE(Panel()->CloseButtonShown()) << "the close button waits its delay";
      Seconds(2.1);
      EXPECT_TRUE(Panel()->CloseButtonShown());
      CloseAd();
      // An interstitial has no reward of its own; its normal close is reported with the same
      // Rewarded value.
      EXPECT_EQ(interstitialResults, (std::vector<AdResult>{AdResult::Opening, AdResult::Rewarded}));
      for (const Raised& r : events) EXPECT_TRUE(r.onMainThread) << r.name;
      int opened = 0;
      for (const std::string& name : Names()) opened += name == "InterstitialOpened" ? 1 : 0;
      EXPECT_EQ(opened, duplicates ? 2 : 1) << "the bus passes the network's reports on; the controller settles";
    }
  }
}

TEST_F(AdServicesModesTest, LoadModesReachTheScreensAsAvailabilityAndResults) {
  struct Case {
    const char* name;
    bool fill;
    bool failNextLoad;
    double loadDelay;
    bool readyAfterASecond;
    bool readyAfterSixSeconds;  // the retry 5 s after a failure
  };
  // The two checks fall at 1 s and 6 s. A load failing at the start is retried at about 5 s,
  // between them, and so is ready at the second check; a 3 s load also lands between them.
  const Case cases[] = {
      {"filled at once", true, false, 0.0, true, true},
      {"no fill", false, false, 0.0, false, false},
      {"one failure, then the retry fills", true, true, 0.0, false, true},
      {"a slow network", true, false, 3.0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshWorld();
    Controls().fill = c.fill;
    Controls().failNextLoad = c.failNextLoad;
    Controls().loadDelaySeconds = c.loadDelay;
    // The fixture's ready-made set-up asserts that both kinds are loaded within a few frames,
    // which the unfilled and slow cases cannot meet, so the start-up is run by hand.
    MakeAds();
    controller->Run();
    Seconds(1.0);
    EXPECT_EQ(controller->IsInterstitialAvailable(), c.readyAfterASecond);
    Seconds(5.0);
    EXPECT_EQ(controller->IsInterstitialAvailable(), c.readyAfterSixSeconds);
  }
}

TEST_F(AdServicesModesTest, AShowOfAnExpiredAdLoadsAFreshOneInsteadAndAFailedShowRestoresEverything) {
  Controls().expireAfterSeconds = 1.0;
  MakeReadyAds();
  // The ad already loaded keeps its 1 s limit, so after the 2 s wait it has expired, while its
  // replacement is loaded without one.
  Controls().expireAfterSeconds = -1.0;  // the fresh one keeps
  Seconds(2.0);
  controller->ShowInterstitialAd(false);
  ListenInterstitial();
  Frames(2);
  EXPECT_EQ(Sdk().Presentations(engine::AdFormat::Interstitial), 0);
  // The old ad is destroyed before the new one is loaded, and no opening or failed show is
  // reported in between.
  EXPECT_EQ(Names(), (std::vector<std::string>{"InterstitialDestroyed", "InterstitialLoaded"}));
  EXPECT_EQ(interstitialResults, (std::vector<AdResult>{AdResult::Loaded})) << "the ad is not shown by itself";

  Controls().failNextShow = true;
  // Clearing here leaves the second attempt's notifications alone in the list.
  events.clear();
  controller->ShowInterstitialAd(false);
  ListenInterstitial();
  Frames(2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"InterstitialShowFailed"}));
  EXPECT_EQ(interstitialResults, (std::vector<AdResult>{AdResult::FailedToShow}));
  EXPECT_FALSE(controller->IsInterstitialAvailable());
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f);
  Seconds(5.5);
  EXPECT_TRUE(controller->IsInterstitialAvailable()) << "reloaded 5 s after the failure";
}

}  // namespace
}  // namespace crag
