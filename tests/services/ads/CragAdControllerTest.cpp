// The ad controller over the bus alone (the notifications raised by the test, as the adapter would): cooldowns,
// delayed shows, the muted volume, the pause after an ad, and its start-up step.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/sdk/RemoteConfigService.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "tests/services/ads/AdFixture.h"

namespace crag {
namespace {

// Plays the adapter's part by raising bus notifications by hand, and checks how the controller
// turns them into results, volume, pauses and cooldowns. Most tests leave the adapter disabled, so
// no network report mixes with the raised ones. The usual order is a fresh world, the ads, a show
// call, the listeners, and then the notifications, since the show call drops earlier listeners.
// Tables of cases carry the inputs and the expected outcome, and time is moved by running frames,
// so every wait is measured on the world's own clock.
class CragAdControllerTest : public testing::AdFixture {
 protected:
  // Puts the values in first and raises the ready flag after them, so whoever acts on readiness
  // finds the values in place.
  static void SetRemote(std::map<std::string, std::string> values) {
    (void)engine::RemoteConfigService::DefaultInstance().SetDefaultsAsync(std::move(values));
    RemoteConfigController::SetReady(true);
  }
  // Runs the clock to `seconds` of unscaled time.
  void RunUntil(double seconds) {
    while (world().TimeData().unscaledTime < seconds - 1e-6) Frames(1);
  }
  CragController* MakeHub() {
    return world().CreateGameObject("Hub")->AddComponent<CragController>();
  }
};

TEST_F(CragAdControllerTest, CooldownsPassOnceTheRemoteDurationHasRunAndHoldAfterARewardedShow) {
  struct Case {
    const char* name;
    // One number serves both kinds, as it is written under the interstitial and the rewarded key
    // alike.
    int duration;              // -1: remote values not active
    std::vector<double> asks;  // unscaled times of the tests, in order
    std::vector<bool> passes;
    double showRewardedAt = -1.0;  // a rewarded show before the last ask (rewarded kind only)
  };
  // Traced for the restart case: the pass at 61 starts a new count, 120 is 59 s later and fails,
  // 122 is 61 s later and passes. The failed test at 120 therefore did not restart the count.
  const Case cases[] = {
      {"not active: every test passes", -1, {0.5, 0.5, 1.0}, {true, true, true}},
      {"30 s of 60: fails and keeps the cooldown", 60, {30.0, 61.0}, {false, true}},
      {"run out: true, then false", 60, {61.0, 61.0}, {true, false}},
      {"strictly more than the limit", 60, {59.0, 60.5}, {false, true}},
      {"restarted by the pass", 60, {61.0, 120.0, 122.0}, {true, false, true}},
      {"a rewarded show restarts the rewarded cooldown", 60, {61.0, 100.0}, {true, false}, 70.0},
  };
  for (const bool rewarded : {false, true}) {
    for (const Case& c : cases) {
      if (c.showRewardedAt >= 0.0 && !rewarded) continue;
      SCOPED_TRACE(::testing::Message() << (rewarded ? "rewarded: " : "interstitial: ") << c.name);
      FreshWorld();
      MakeAds();
      // With -1 no values are set and readiness is not raised, which is the state in which the
      // controller lets every test pass.
      if (c.duration >= 0) {
        SetRemote({{"Interstitial_Ad_Duration", std::to_string(c.duration)},
                   {"Rewarded_Ad_Duration", std::to_string(c.duration)}});
      }
      for (std::size_t i = 0; i < c.asks.size(); ++i) {
        // The show is placed between the last two asks; it has to run after the clock reaches its
        // time and before the clock moves on to the final ask.
        if (c.showRewardedAt >= 0.0 && i + 1 == c.asks.size()) {
          RunUntil(c.showRewardedAt);
          controller->ShowRewarded(false);
        }
        // Running to a time already reached adds no frame, so two asks at 61 s happen at the same
        // instant and the second sees the cooldown just restarted by the first.
        RunUntil(c.asks[i]);
        const bool passed = rewarded ? controller->IsEnoughTimePassedForRewarded()
                                     : controller->IsEnoughTimePassedForInterstitial();
        EXPECT_EQ(passed, c.passes[i]) << "ask " << i << " at " << c.asks[i] << " s";
      }
    }
  }
}

TEST_F(CragAdControllerTest, DelayedShowsWaitTheRemoteDelayInRealTimeEvenWhilePaused) {
  struct Case {
    const char* name;
    int delay;  // -1: remote values not active
    // Both bounds count from the moment the routine starts. For a delay of 2 s nothing may be
    // requested by 1.9 s, and exactly one request must have come by 2.05 s, which leaves room for
    // the frame that notices the end.
    double shownBy;
    double notShownBefore;
  };
  const Case cases[] = {
      {"not active: the next frame", -1, 1.0 / 30.0, 0.0},
      {"zero: the next frame", 0, 1.0 / 30.0, 0.0},
      {"two seconds of real time", 2, 2.05, 1.9},
  };
  for (const bool rewarded : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << (rewarded ? "rewarded: " : "interstitial: ") << c.name);
      FreshWorld();
      // With the adapter off a show request goes no further than the bus, where the counter below
      // picks it up.
      MakeAds(/*withAdapter=*/false);
      if (c.delay >= 0) {
        SetRemote({{"Interstitial_Request_Delay_Duration", std::to_string(c.delay)},
                   {"Rewarded_Request_Delay_Duration", std::to_string(c.delay)}});
      }
      int shows = 0;
      engine::Subscription counter =
          (rewarded ? NorvaneAdManager::OnRewardedShowRequested() : NorvaneAdManager::OnInterstitialShowRequested())
              .Subscribe([&] { ++shows; });
      // Scaled time stands still from here, so a delay counted in scaled time would never end; the
      // loop that runs the clock reads unscaled time for the same reason.
      GameTime::SetTimeScale(0.f);
      const double start = world().TimeData().unscaledTime;
      controller->StartRoutine(rewarded ? controller->ShowRewardedAdWithDelay(true)
                                        : controller->ShowInterstitialAdWithDelay(true));
      // Even with no delay the request waits for a later frame, so a caller can still add its
      // listeners after starting the routine.
      EXPECT_EQ(shows, 0) << "never within the call";
      if (c.notShownBefore > 0.0) {
        RunUntil(start + c.notShownBefore);
        EXPECT_EQ(shows, 0);
      }
      RunUntil(start + c.shownBy);
      EXPECT_EQ(shows, 1);
      // The pause wish is given to the delayed call and must survive the wait until the real show.
      EXPECT_TRUE(controller->PauseGameAfterAd());
    }
  }
}

TEST_F(CragAdControllerTest, ListenersAddedBeforeTheShowHearNothingAndADestroyedAdDropsTheRest) {
  MakeAds(/*withAdapter=*/false);
  std::vector<AdResult> early;
  // The subscription object lives to the end of the test, so its silence comes from the show call
  // clearing the event and not from the handle being released.
  engine::Subscription before = controller->OnRewardedAdResultChanged.Subscribe([&](AdResult r) {
    early.push_back(r);
  });
  controller->ShowRewarded(false);
  ListenRewarded();
  NorvaneAdManager::OnRewardedOpened().Invoke();
  NorvaneAdManager::OnRewardEarned().Invoke();
  NorvaneAdManager::OnRewardedClosed().Invoke();
  Seconds(1.0);
  EXPECT_TRUE(early.empty());
  EXPECT_EQ(rewardedResults, (std::vector<AdResult>{AdResult::Opening, AdResult::Rewarded}));

  NorvaneAdManager::OnRewardedDestroyed().Invoke();
  // The stored result still follows the bus after the listeners are gone: it becomes Loaded, while
  // the list of heard results stays at two.
  NorvaneAdManager::OnRewardedLoaded().Invoke();
  EXPECT_EQ(rewardedResults.size(), 2u) << "the destroyed notification removed the listener";
  EXPECT_EQ(controller->GetRewardedAdResult(), AdResult::Loaded);
}

// One rewarded show, as the network may report it: the listener hears one result whatever the order.
TEST_F(CragAdControllerTest, ARewardedShowEndsWithOneResult) {
  struct Case {
    const char* name;
    std::vector<std::string> notifications;  // "open", "reward", "close", "wait" (1 s)
    std::vector<AdResult> heard;
  };
  // A reward straight after the close still counts, because the close waits for it. Once the 1 s
  // wait has passed, the show is settled as Skipped, and a later reward or a repeated close
  // changes nothing the listener hears.
  const Case cases[] = {
      {"reward, then close", {"open", "reward", "close", "wait"}, {AdResult::Opening, AdResult::Rewarded}},
      {"closed early", {"open", "close", "wait"}, {AdResult::Opening, AdResult::Skipped}},
      {"close reported before the reward", {"open", "close", "reward", "wait"}, {AdResult::Opening, AdResult::Rewarded}},
      {"reward long after the close", {"open", "close", "wait", "reward", "wait"},
       {AdResult::Opening, AdResult::Skipped}},
      {"everything twice", {"open", "open", "reward", "reward", "close", "close", "wait"},
       {AdResult::Opening, AdResult::Rewarded}},
      {"closed early, twice", {"open", "close", "close", "wait", "close", "wait"},
       {AdResult::Opening, AdResult::Skipped}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshWorld();
    MakeAds(/*withAdapter=*/false);
    controller->ShowRewarded(false);
    ListenRewarded();
    // Steps without a wait between them run in the same frame, so only "wait" gives the controller
    // time to settle a close.
    for (const std::string& step : c.notifications) {
      if (step == "open") NorvaneAdManager::OnRewardedOpened().Invoke();
      if (step == "reward") NorvaneAdManager::OnRewardEarned().Invoke();
      if (step == "close") NorvaneAdManager::OnRewardedClosed().Invoke();
      if (step == "wait") Seconds(1.0);
    }
    EXPECT_EQ(rewardedResults, c.heard);
    EXPECT_FALSE(NorvaneAdManager::IsRewardedReady());
  }
}

TEST_F(CragAdControllerTest, TheVolumeIsMutedWhileAnAdIsOpenAndRestoredExactly) {
  struct Step {
    // Holds the accessor and not the event itself: the bus belongs to the world, and each case
    // replaces the world after this table is built.
    engine::Event<>& (*notification)();
    float volumeAfter;
  };
  using M = NorvaneAdManager;
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // A second opening finds the volume already at 0 and must not save that as the value to restore.
  // With both kinds open the mute lasts until the last one closes, so 0.7 returns at the fourth
  // step and not the third.
  const Case cases[] = {
      {"interstitial open, close", {{&M::OnInterstitialOpened, 0.f}, {&M::OnInterstitialClosed, 0.7f}}},
      {"rewarded open, failed show", {{&M::OnRewardedOpened, 0.f}, {&M::OnRewardedShowFailed, 0.7f}}},
      {"failed show before any opening", {{&M::OnInterstitialShowFailed, 0.7f}, {&M::OnRewardedShowFailed, 0.7f}}},
      {"opened twice, closed once", {{&M::OnRewardedOpened, 0.f}, {&M::OnRewardedOpened, 0.f},
                                     {&M::OnRewardedClosed, 0.7f}}},
      {"second kind opens before the first closes",
       {{&M::OnInterstitialOpened, 0.f}, {&M::OnRewardedOpened, 0.f}, {&M::OnInterstitialClosed, 0.f},
        {&M::OnRewardedClosed, 0.7f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshWorld();
    MakeAds(/*withAdapter=*/false);
    engine::AudioListener::SetVolume(0.7f);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      c.steps[i].notification().Invoke();
      EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.steps[i].volumeAfter) << "after step " << i;
    }
    // A rewarded close without a reward settles during this second, and that late step must leave
    // the volume alone.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.7f);
  }
}

TEST_F(CragAdControllerTest, ThePauseAfterAnAdHoldsOnlyInTheRunItWasShownIn) {
  struct Case {
    const char* name;
    bool runActive;                           // a run has started (and failed: the fail screen paused it)
    bool pauseAfterAd;
    // Runs between the opening and the close, as if the player had moved on while the ad was still
    // up; null means nothing happened.
    std::function<void(CragController&)> beforeClose;
    float timeScaleAfterClose;
  };
  const Case cases[] = {
      {"in the run: paused, over a listener's resume", true, true, nullptr, 0.f},
      {"not asked: the time scale stands", true, false, nullptr, 1.f},
      {"the player went to the garage meanwhile", true, true,
       [](CragController& hub) {
         hub.ResumeGame();
         hub.EndGame();
       }, 1.f},
      {"back in the garage while still paused", true, true, [](CragController& hub) { hub.EndGame(); }, 1.f},
      {"the player restarted meanwhile", true, true,
       [](CragController& hub) {
         hub.ResumeGame();
         // A run is active again at the close, but it is not the run the ad was shown in, so
         // asking merely whether a run is active would pause the wrong one.
         hub.RestartGame();
       }, 1.f},
      {"shown in the garage", false, true, nullptr, 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshWorld();
    // The game controller is made before the ads, so it exists by the time they are enabled.
    CragController* hub = MakeHub();
    MakeAds(/*withAdapter=*/false);
    if (c.runActive) {
      hub->StartGame();
      hub->FailGame(FailCause::DriverDown);
      hub->PauseGame();
    }
    controller->ShowInterstitialAd(c.pauseAfterAd);
    ListenInterstitial();
    // This listener resumes the game on the result. The first case still expects a time scale of
    // 0, which holds only if the controller pauses after its listeners have run.
    engine::Subscription resumer = controller->OnInterstitialAdResultChanged.Subscribe([](AdResult r) {
      if (r == AdResult::Rewarded) GameTime::SetTimeScale(1.f);
    });
    NorvaneAdManager::OnInterstitialOpened().Invoke();
    if (c.beforeClose) c.beforeClose(*hub);
    NorvaneAdManager::OnInterstitialClosed().Invoke();
    EXPECT_FLOAT_EQ(GameTime::TimeScale(), c.timeScaleAfterClose);
    // The wish is used up by the close in every case, even when no pause followed, so it cannot
    // carry over to the next ad.
    EXPECT_FALSE(controller->PauseGameAfterAd());
  }
}

TEST_F(CragAdControllerTest, TheRewardedCloseWaitingForItsRewardPausesOnlyOnceSettled) {
  CragController* hub = MakeHub();
  MakeAds(/*withAdapter=*/false);
  hub->StartGame();
  controller->ShowRewarded(true);
  ListenRewarded();
  NorvaneAdManager::OnRewardedOpened().Invoke();
  NorvaneAdManager::OnRewardedClosed().Invoke();
  // The close alone has not ended the show: the reward may still come, so the game must not be
  // paused yet.
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f) << "the sound comes back with the close";
  Seconds(1.0);
  EXPECT_EQ(rewardedResults, (std::vector<AdResult>{AdResult::Opening, AdResult::Skipped}));
  // The pause follows a skipped ad as well as a rewarded one.
  EXPECT_FLOAT_EQ(GameTime::TimeScale(), 0.f);
}

TEST_F(CragAdControllerTest, TheStartUpStepFinishesOfflineOnceInitialisedOrAfterItsTimeOut) {
  struct Case {
    const char* name;
    bool online;
    bool neverInitialize;
    bool withAdapter;
    bool finishedAfterAFewFrames;
    int warnings;
  };
  // The offline case ends with no warning and no initialised network: a finished step means that
  // start-up may go on, not that ads can be shown.
  const Case cases[] = {
      {"offline: at once", false, false, true, true, 0},
      {"online: once the network is ready", true, false, true, true, 0},
      {"online, the network never answers: after the time-out", true, true, true, false, 1},
      {"online, no adapter listening: after the time-out", true, false, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshWorld();
    engine::Reachability::SetOverride(c.online ? engine::NetworkReachability::ViaCarrierDataNetwork
                                               : engine::NetworkReachability::NotReachable);
    // The controls belong to the new world's network and have to be set before the step runs and
    // asks it to initialise.
    Controls().neverInitialize = c.neverInitialize;
    Controls().closeMode = engine::AdCloseMode::ByUser;
    MakeAds(c.withAdapter);
    controller->startupTimeoutSeconds = 2.f;
    // The difference is compared, so warnings logged before this step do not count.
    const int warningsBefore = log().Count(engine::LogLevel::Warning);
    controller->Run();
    if (!c.online) {
      // Checked before any frame runs: offline, the step finishes inside the call itself.
      EXPECT_TRUE(controller->IsFinished());
    }
    Frames(6);
    EXPECT_EQ(controller->IsFinished(), c.finishedAfterAFewFrames);
    // This check comes shortly before the 2 s limit runs out, and the 0.3 s after it crosses the
    // limit, so finishing too early and finishing too late both fail.
    Seconds(1.8);
    EXPECT_EQ(controller->IsFinished(), c.finishedAfterAFewFrames);
    Seconds(0.3);
    EXPECT_TRUE(controller->IsFinished());
    EXPECT_EQ(log().Count(engine::LogLevel::Warning) - warningsBefore, c.warnings);
    EXPECT_EQ(NorvaneAdManager::IsAdsInitialized(), c.online && c.withAdapter && !c.neverInitialize);
  }
}

}  // namespace
}  // namespace crag
