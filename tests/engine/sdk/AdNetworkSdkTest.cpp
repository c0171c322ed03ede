// The advertising SDK stand-in on its own: what loads answer, how a shown ad reports its life in each close mode,
// and the callback shapes its test controls make (late, twice, on a worker thread).

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/sdk/AdNetworkSdk.h"
#include "engine/sdk/AdPresenter.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

class AdNetworkSdkTest : public crag::testing::EngineTest {
 protected:
  // Looked up at each call because tests restart the world; a reference kept across RestartWorld
  // would belong to the earlier run.
  static AdNetworkSdk& Sdk() { return AdNetworkSdk::Current(); }

  // Shared between the test and the load callback, so an answer that arrives late still has
  // somewhere to go. The call count tells an answer that has not come from one that came without
  // an ad.
  struct Answer {
    std::shared_ptr<InterstitialAd> ad;
    std::optional<AdError> error;
    int calls = 0;
  };
  // Returns before the load has answered, so the caller steps frames before it reads ad or error.
  // An empty id is allowed through, since one case below needs the load to fail on it.
  std::shared_ptr<Answer> LoadInterstitial(std::string id = "unit") {
    auto answer = std::make_shared<Answer>();
    Sdk().LoadInterstitial(id, AdRequest{}, [answer](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
      answer->ad = std::move(ad);
      answer->error = std::move(e);
      ++answer->calls;
    });
    return answer;
  }

  // Records what a shown ad reports, and on which thread.
  struct Record {
    std::vector<std::string> calls;
    // Starts true and stays true when nothing is reported, so it means something only together
    // with a checked list of calls.
    bool allOnMainThread = true;
    std::int64_t paidMicros = 0;
    std::string currency;
  };
  // Has to be called on the main thread, whose id it takes as the reference, and before Show,
  // which reports the opening within the call itself. Each handler holds its own share of the
  // record.
  static void Watch(FullScreenAd& ad, const std::shared_ptr<Record>& record) {
    const std::thread::id main = std::this_thread::get_id();
    const auto note = [record, main](const char* what) {
      record->calls.emplace_back(what);
      // Once false it stays false, so a single call on another thread is enough to show at the
      // end.
      record->allOnMainThread = record->allOnMainThread && std::this_thread::get_id() == main;
    };
    (void)ad.OnAdFullScreenContentOpened.Add([note] { note("opened"); });
    (void)ad.OnAdFullScreenContentFailed.Add([note](const AdError&) { note("failed"); });
    (void)ad.OnAdFullScreenContentClosed.Add([note] { note("closed"); });
    (void)ad.OnAdPaid.Add([note, record](const AdValue& value) {
      note("paid");
      record->paidMicros = value.valueMicros;
      record->currency = value.currencyCode;
    });
  }
  // The callback writes to a local of this method, so the load has to answer within the one frame
  // stepped here. Callers keep the load delay at zero and turn on odd callback shapes only
  // afterwards.
  std::shared_ptr<RewardedAd> LoadedRewarded() {
    std::shared_ptr<RewardedAd> loaded;
    Sdk().LoadRewarded("unit", AdRequest{}, [&loaded](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
      loaded = std::move(ad);
    });
    Frames(1);
    return loaded;
  }
};

TEST_F(AdNetworkSdkTest, ALoadAnswersWithAnAdOrAnErrorAfterItsDelay) {
  struct Case {
    const char* name;
    bool fill;
    bool failNext;
    std::string id;
    double delay;
    // No value means that the load is expected to bring an ad.
    std::optional<int> errorCode;
  };
  const Case cases[] = {
      {"filled", true, false, "unit", 0.0, std::nullopt},
      {"no fill", false, false, "unit", 0.0, AdNetworkSdk::kErrorNoFill},
      {"network failure", true, true, "unit", 0.0, AdNetworkSdk::kErrorNetwork},
      {"no ad-unit identifier", true, false, "", 0.0, AdNetworkSdk::kErrorInternal},
      {"slow", true, false, "unit", 2.0, std::nullopt},
      {"slow failure", true, true, "unit", 2.0, AdNetworkSdk::kErrorNetwork},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A restart for each case keeps pending loads and used-up controls of one case out of the
    // next.
    RestartWorld();
    Sdk().testControls().fill = c.fill;
    Sdk().testControls().failNextLoad = c.failNext;
    Sdk().testControls().loadDelaySeconds = c.delay;
    std::shared_ptr<Answer> answer = LoadInterstitial(c.id);
    EXPECT_EQ(answer->calls, 0) << "never inside the call";
    if (c.delay > 0.0) {
      // Stops just short of the delay: for 2.0 s the answer must be missing at 1.9 s and present
      // at 2.1 s, after the 0.2 s below.
      Seconds(c.delay - 0.1);
      EXPECT_EQ(answer->calls, 0);
    }
    Seconds(0.2);
    // An assertion that ends the test here, because the lines below read the answer's contents.
    ASSERT_EQ(answer->calls, 1);
    EXPECT_EQ(answer->error.has_value(), c.errorCode.has_value());
    if (c.errorCode) {
      EXPECT_EQ(answer->error->code, *c.errorCode);
      EXPECT_EQ(answer->ad, nullptr);
    } else {
      ASSERT_NE(answer->ad, nullptr);
      EXPECT_TRUE(answer->ad->CanShowAd());
      EXPECT_EQ(answer->ad->adUnitId(), c.id);
    }
    EXPECT_FALSE(Sdk().testControls().failNextLoad) << "one-shot";
  }
}

TEST_F(AdNetworkSdkTest, AnAdCanBeShownOnceBeforeItExpiresOrIsDestroyed) {
  Sdk().testControls().expireAfterSeconds = 3.0;
  std::shared_ptr<Answer> expiring = LoadInterstitial();
  std::shared_ptr<Answer> destroyed = LoadInterstitial();
  Frames(1);
  EXPECT_TRUE(expiring->ad->CanShowAd());
  // The object itself lives on through the shared pointer, so it can still be asked whether it may
  // be shown.
  destroyed->ad->Destroy();
  EXPECT_FALSE(destroyed->ad->CanShowAd());
  // Together with the frame above this passes the 3.0 s of expireAfterSeconds.
  Seconds(3.1);
  EXPECT_FALSE(expiring->ad->CanShowAd());

  auto record = std::make_shared<Record>();
  Watch(*expiring->ad, record);
  expiring->ad->Show();
  // No frame is stepped after Show, so the failure is reported inside the call. An expired ad does
  // not open first, and it leaves no presenter behind.
  EXPECT_EQ(record->calls, (std::vector<std::string>{"failed"}));
  EXPECT_EQ(Sdk().CurrentPresenter(), nullptr);
}

TEST_F(AdNetworkSdkTest, ARewardedAdReportsItsLifeInEachCloseMode) {
  struct Case {
    const char* name;
    AdCloseMode mode;
    // The two ByUser rows lie on either side of the reward countdown: a close at 2.0 s earns
    // nothing, one at 5.5 s comes after the reward. Other modes ignore this value.
    double personClosesAt;  // ByUser: seconds after the show
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"closes itself after the reward", AdCloseMode::AfterReward, 0.0, {"opened", "paid", "reward", "closed"}},
      {"reports the close before the reward", AdCloseMode::BeforeReward, 0.0, {"opened", "paid", "closed", "reward"}},
      {"closed at once", AdCloseMode::Early, 0.0, {"opened", "paid", "closed"}},
      {"a person closes it early", AdCloseMode::ByUser, 2.0, {"opened", "paid", "closed"}},
      {"a person waits out the countdown", AdCloseMode::ByUser, 5.5, {"opened", "paid", "reward", "closed"}},
  };
  // Runs the five cases under each pairing of the two callback switches, 20 runs in all, since
  // neither doubling nor another thread may change the order of the reports.
  for (const bool twice : {false, true}) {
    for (const bool worker : {false, true}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << (twice ? ", twice" : "") << (worker ? ", worker" : ""));
        RestartWorld();
        // Taken after the restart, so that it refers to the controls of the SDK now in use. Close
        // mode and paid value are set before the ad is loaded.
        AdTestControls& controls = Sdk().testControls();
        controls.closeMode = c.mode;
        controls.paidValueMicros = 1'500'000;
        controls.paidCurrencyCode = "EUR";
        std::shared_ptr<RewardedAd> ad = LoadedRewarded();
        ASSERT_NE(ad, nullptr);
        // Switched on after the load, so that the load callback still comes once and only the
        // reports of the show are affected.
        controls.duplicateCallbacks = twice;
        controls.workerThreadCallbacks = worker;
        auto record = std::make_shared<Record>();
        Watch(*ad, record);
        const std::thread::id main = std::this_thread::get_id();
        ad->Show([record, main](const Reward&) {
          record->calls.emplace_back("reward");
          record->allOnMainThread = record->allOnMainThread && std::this_thread::get_id() == main;
        });
        EXPECT_FALSE(ad->CanShowAd()) << "shown once";
        if (c.mode == AdCloseMode::ByUser) {
          Seconds(c.personClosesAt);
          // In this mode the ad stays up until it is closed, even once the reward has been given,
          // so a presenter must still be there at 5.5 s.
          ASSERT_NE(Sdk().CurrentPresenter(), nullptr);
          Sdk().CurrentPresenter()->Close();
        } else {
          Seconds(6.0);
        }
        Frames(2);
        // A doubled report follows its first copy directly. The early close, for example, becomes
        // opened, opened, paid, paid, closed, closed.
        std::vector<std::string> expected;
        for (const std::string& call : c.calls) {
          expected.push_back(call);
          if (twice) expected.push_back(call);
        }
        EXPECT_EQ(record->calls, expected);
        // With the worker switch on, this proves that at least one report came from another
        // thread, not that all of them did.
        EXPECT_EQ(record->allOnMainThread, !worker);
        // The handler overwrites the value and does not add it up, so a doubled paid report still
        // leaves 1'500'000 micros, which is 1.5 EUR.
        EXPECT_EQ(record->paidMicros, 1'500'000);
        EXPECT_EQ(record->currency, "EUR");
        EXPECT_EQ(Sdk().CurrentPresenter(), nullptr);
      }
    }
  }
}

TEST_F(AdNetworkSdkTest, TheInterstitialsCloseButtonAppearsAfterItsDelay) {
  // Set before the show, as the delay counts from there. One frame and 1.9 s stay under 2 s, and
  // the further 0.2 s go past it.
  Sdk().displaySettings().interstitialCloseDelaySeconds = 2.f;
  std::shared_ptr<Answer> answer = LoadInterstitial();
  Frames(1);
  answer->ad->Show();
  Frames(1);
  AdPresenter* panel = Sdk().CurrentPresenter();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->CloseButtonShown());
  Seconds(1.9);
  EXPECT_FALSE(panel->CloseButtonShown());
  Seconds(0.2);
  EXPECT_TRUE(panel->CloseButtonShown());
}

TEST_F(AdNetworkSdkTest, ShowsFailWhenAskedToOrWhileAnotherAdIsOnScreen) {
  std::shared_ptr<Answer> first = LoadInterstitial();
  std::shared_ptr<Answer> second = LoadInterstitial();
  std::shared_ptr<Answer> third = LoadInterstitial();
  Frames(1);
  auto records = std::vector<std::shared_ptr<Record>>{std::make_shared<Record>(), std::make_shared<Record>(),
                                                      std::make_shared<Record>()};
  Watch(*first->ad, records[0]);
  Watch(*second->ad, records[1]);
  Watch(*third->ad, records[2]);
  // The switch is used up by the first show. The second ad therefore opens and takes the screen,
  // and the third fails because the second is still there.
  Sdk().testControls().failNextShow = true;
  first->ad->Show();
  second->ad->Show();
  third->ad->Show();
  EXPECT_EQ(records[0]->calls, (std::vector<std::string>{"failed"}));
  // Opened and paid both arrive inside Show, as no frame has been stepped since.
  EXPECT_EQ(records[1]->calls, (std::vector<std::string>{"opened", "paid"}));
  EXPECT_EQ(records[2]->calls, (std::vector<std::string>{"failed"}));
}

TEST_F(AdNetworkSdkTest, InitialisationAnswersEachCallUnlessTheNetworkHangs) {
  int answers = 0;
  Sdk().Initialize([&](const AdInitializationStatus&) { ++answers; });
  Sdk().Initialize([&](const AdInitializationStatus&) { ++answers; });
  EXPECT_EQ(answers, 0);
  Frames(1);
  EXPECT_EQ(answers, 2);
  Sdk().testControls().neverInitialize = true;
  Sdk().Initialize([&](const AdInitializationStatus&) { ++answers; });
  Seconds(10.0);
  // The third call is never answered, yet InitializeCalls counts it, so that number tells calls
  // made and not answers given.
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(Sdk().InitializeCalls(), 3);
}

TEST_F(AdNetworkSdkTest, RunOnMainThreadRunsAWorkersActionInTheNextFrame) {
  bool ran = false;
  std::thread::id ranOn;
  // The reference is fetched on the main thread, so the worker calls nothing but RunOnMainThread.
  AdNetworkSdk& sdk = Sdk();
  std::thread worker([&] {
    sdk.RunOnMainThread([&] {
      ran = true;
      ranOn = std::this_thread::get_id();
    });
  });
  // Joining first makes sure that the action has been queued, so the flag is false because the
  // action waits for a frame and not because the worker was slow.
  worker.join();
  EXPECT_FALSE(ran);
  Frames(1);
  EXPECT_TRUE(ran);
  // A default thread id stands for no thread, so this cannot pass unless the action ran and stored
  // one.
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(AdNetworkSdkTest, AHeadlessRunPassesThroughItsAdsAtOnce) {
  Application::SetHeadless(true);
  // The order matters: the flag is set, the world restarted and the SDK made while it holds. The
  // ad below still behaves as in a headless run after the flag is reset, so the SDK goes by the
  // state at its making.
  RestartWorld();
  (void)Sdk();  // made in a headless run
  Application::SetHeadless(false);
  std::shared_ptr<RewardedAd> ad = LoadedRewarded();
  auto record = std::make_shared<Record>();
  Watch(*ad, record);
  ad->Show([record](const Reward&) { record->calls.emplace_back("reward"); });
  Frames(2);
  // The order is the one of AfterReward, but two frames suffice where the other test steps 6
  // seconds.
  EXPECT_EQ(record->calls, (std::vector<std::string>{"opened", "paid", "reward", "closed"}));
  EXPECT_EQ(Sdk().CurrentPresenter(), nullptr);
}

}  // namespace
}  // namespace engine
