// The ad event bus: requests reach their subscribers only, in order, synchronously; listeners may come and go
// during a raise; the flags are plain state the controller writes.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/ads/NorvaneAdManager.h"
#include "tests/services/ads/AdFixture.h"

namespace crag {
namespace {

using Fixture = testing::AdFixture;
using BusEventTest = Fixture;

// Checks the bus by subscribing to its events and raising them directly, first without any ad
// objects and then with the controller and adapter on top. A table pairs each request function
// with the event it must raise, so one test body covers all five. Handlers append to a list, and
// the order of that list is the evidence for who ran and when. The last two tests look at the
// state left behind: the stored result and the ready and initialised flags.
struct Request {
  const char* name;
  // Called anew for every use, so the event is looked up when the test runs and not when this
  // table is built.
  engine::Event<>& (*event)();
  void (*raise)();
};

const Request requests[] = {
    {"initialize", &NorvaneAdManager::OnInitializeRequested, &NorvaneAdManager::RequestInitialize},
    {"interstitial show", &NorvaneAdManager::OnInterstitialShowRequested, &NorvaneAdManager::RequestInterstitialShow},
    {"rewarded show", &NorvaneAdManager::OnRewardedShowRequested, &NorvaneAdManager::RequestRewardedShow},
    {"interstitial load", &NorvaneAdManager::OnInterstitialLoadRequested, &NorvaneAdManager::RequestInterstitialLoad},
    {"rewarded load", &NorvaneAdManager::OnRewardedLoadRequested, &NorvaneAdManager::RequestRewardedLoad},
};

TEST_F(BusEventTest, ARequestRunsEachSubscriptionInOrderAndNothingWithoutOne) {
  for (const Request& request : requests) {
    SCOPED_TRACE(request.name);
    request.raise();  // nobody listens: nothing happens, no error
    std::vector<std::string> calls;
    engine::Subscription first = request.event().Subscribe([&] { calls.push_back("first"); });
    engine::Subscription second = request.event().Subscribe([&] { calls.push_back("second"); });
    // Writes the same word as the first listener, standing for one listener subscribed twice; the
    // bus keeps both entries.
    engine::Subscription again = request.event().Subscribe([&] { calls.push_back("first"); });
    request.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
    // The handle removes its own entry, the last one: removing the earlier "first" would leave
    // "second", "first".
    again.reset();  // one occurrence goes
    calls.clear();
    request.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  }
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(BusEventTest, AListenerAddedOrRemovedDuringARaiseTakesEffectFromTheNextRaise) {
  engine::Event<>& loaded = NorvaneAdManager::OnRewardedLoaded();
  std::vector<std::string> calls;
  engine::Subscription late;
  engine::Subscription removed;
  engine::Subscription adder = loaded.Subscribe([&] {
    calls.push_back("adder");
    // The adder runs in both raises, and this check keeps the second from subscribing the late
    // listener again.
    if (!late.active()) late = loaded.Subscribe([&] { calls.push_back("late"); });
    removed.reset();
  });
  // Subscribed after the adder, so its entry is dropped before its turn comes in the same raise.
  removed = loaded.Subscribe([&] { calls.push_back("removed"); });
  loaded.Invoke();
  // The raise walks the list as it began: the removed listener still hears it, the added one does not.
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "removed"}));
  calls.clear();
  loaded.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"adder", "late"}));
}

TEST_F(BusEventTest, ARequestRaisedInsideAHandlerRunsAllItsSubscribersBeforeReturning) {
  std::vector<std::string> calls;
  engine::Subscription outer = NorvaneAdManager::OnInitializeRequested().Subscribe([&] {
    // If the nested request were queued, "after load request" would be recorded before "load".
    NorvaneAdManager::RequestInterstitialLoad();
    calls.push_back("after load request");
  });
  engine::Subscription inner =
      NorvaneAdManager::OnInterstitialLoadRequested().Subscribe([&] { calls.push_back("load"); });
  NorvaneAdManager::RequestInitialize();
  EXPECT_EQ(calls, (std::vector<std::string>{"load", "after load request"}));
}

TEST_F(BusEventTest, WithTheAdapterDisabledARewardedShowOnlyResetsTheResult) {
  MakeAds(/*withAdapter=*/false);
  // Moves the stored result to Loaded first, so the later Initialize is seen to come from the show
  // call.
  NorvaneAdManager::OnRewardedLoaded().Invoke();
  ASSERT_EQ(controller->GetRewardedAdResult(), AdResult::Loaded);
  controller->ShowRewarded(false);
  ListenRewarded();
  // Longer than both the wait for a late reward and the 5 s reload delay, so nothing slow is
  // missed.
  Seconds(6.0);
  EXPECT_EQ(controller->GetRewardedAdResult(), AdResult::Initialize);
  EXPECT_TRUE(rewardedResults.empty());
  EXPECT_EQ(Sdk().Presentations(engine::AdFormat::Rewarded), 0);
}

TEST_F(BusEventTest, TheShowFailedFlagsDifferByKindAndInitialisationStaysSet) {
  MakeReadyAds();
  NorvaneAdManager::OnRewardedShowFailed().Invoke();
  EXPECT_TRUE(NorvaneAdManager::IsRewardedReady()) << "a failed rewarded show keeps the flag";
  NorvaneAdManager::OnInterstitialShowFailed().Invoke();
  EXPECT_FALSE(NorvaneAdManager::IsInterstitialReady());
  // Disabling the adapter does not undo the initialisation, as the flag lives on the bus.
  adapter->SetEnabled(false);
  EXPECT_TRUE(NorvaneAdManager::IsAdsInitialized());
}

}  // namespace
}  // namespace crag
