/*
 * Plays the part of an ad network inside the engine, with its results steered by test controls. A
 * load decides its outcome at once and hands it to the shared scheduler, which calls back through
 * Emit after the delay. Present either raises a failure event straight away or creates a panel
 * whose AdPresenter runs the ad. Callbacks may arrive on a worker thread, and RunOnMainThread is
 * the way back to the main one.
 */
#include "engine/sdk/AdNetworkSdk.h"

#include <limits>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/MainThreadDispatcher.h"
#include "engine/sdk/AdPresenter.h"
#include "engine/time/Time.h"

namespace engine {

AdNetworkSdk::AdNetworkSdk(World& world)
    : callbacks_(world),
      mainThread_(world.System<MainThreadDispatcher>().Queue()),
      self_(std::make_shared<AdNetworkSdk*>(this)) {
  // self_ holds a pointer to this object, and only weak copies are handed out, so others can tell
  // whether the SDK still exists without keeping it alive.
  if (Application::isHeadless()) {
    // Nobody watches a headless run: its ads take no time and close themselves.
    controls_.closeMode = AdCloseMode::AfterReward;
    display_.interstitialCloseDelaySeconds = 0.f;
    display_.rewardedSeconds = 0.f;
  }
}

// Dropped before the members are destroyed, so the weak copies have already expired while the rest
// is torn down.
AdNetworkSdk::~AdNetworkSdk() { self_.reset(); }

AdNetworkSdk& AdNetworkSdk::Current() { return World::Current().System<AdNetworkSdk>(); }

// The call is counted even when no answer will follow. With neverInitialize set the callback is
// dropped, so callers that wait for it wait forever.
void AdNetworkSdk::Initialize(InitializationCallback onComplete) {
  ++initializeCalls_;
  if (controls_.neverInitialize || !onComplete) return;
  Deliver(0.0, [onComplete = std::move(onComplete)] { onComplete(AdInitializationStatus{}); });
}

void AdNetworkSdk::LoadInterstitial(std::string_view adUnitId, const AdRequest& /*request*/,
                                    InterstitialLoadCallback onLoaded) {
  Load<InterstitialAd>(AdFormat::Interstitial, adUnitId, std::move(onLoaded));
}

void AdNetworkSdk::LoadRewarded(std::string_view adUnitId, const AdRequest& /*request*/,
                                RewardedLoadCallback onLoaded) {
  Load<RewardedAd>(AdFormat::Rewarded, adUnitId, std::move(onLoaded));
}

template <class Ad, class Callback>
void AdNetworkSdk::Load(AdFormat format, std::string_view adUnitId, Callback onLoaded) {
  // Counted before the callback check. A load without a callback stops there and leaves
  // failNextLoad untouched.
  ++loadCalls_[Index(format)];
  if (!onLoaded) return;
  const double delay = controls_.loadDelaySeconds;
  std::optional<AdError> error;
  // The first matching case wins, so a forced failure hides both a missing fill and an empty ad
  // unit.
  if (AdTestControls::Take(controls_.failNextLoad)) {
    error = AdError{kErrorNetwork, "Network error"};
  } else if (!controls_.fill) {
    error = AdError{kErrorNoFill, "No fill"};
  } else if (adUnitId.empty()) {
    error = AdError{kErrorInternal, "No ad-unit identifier"};
  }
  if (error) {
    // Failures take the same delay as successes. The callback gets either a null ad with an error,
    // or an ad with no error.
    Deliver(delay, [onLoaded = std::move(onLoaded), error = *error] { onLoaded(nullptr, error); });
    return;
  }
  // The lifetime starts at delivery, not at the request: at time 100 with a delay of 2 and a limit
  // of 30, the ad expires at 132. A negative limit means never. Unscaled time keeps it running
  // while the game is paused.
  const double expiresAt = controls_.expireAfterSeconds < 0.0
                               ? std::numeric_limits<double>::infinity()
                               : Time::unscaledTimeAsDouble() + delay + controls_.expireAfterSeconds;
  auto ad = std::make_shared<Ad>(format, std::string(adUnitId), expiresAt, std::weak_ptr<AdNetworkSdk*>(self_));
  // The list holds weak references, so it does not keep ads alive; clearing dead ones on each load
  // stops it from growing without end.
  std::erase_if(delivered_, [](const std::weak_ptr<FullScreenAd>& kept) { return kept.expired(); });
  delivered_.push_back(ad);
  Deliver(delay, [onLoaded = std::move(onLoaded), ad = std::move(ad)] { onLoaded(ad, std::nullopt); });
}

void AdNetworkSdk::RunOnMainThread(std::function<void()> action) {
  if (!action) return;
  // The token is taken here, on the caller's thread, only as a weak copy: a late action finds the SDK gone.
  std::weak_ptr<AdNetworkSdk*> alive = self_;
  mainThread_->Post([alive, action = std::move(action)] {
    // Checked when the action runs, not when it is posted, so actions still queued after the SDK
    // is destroyed do nothing.
    if (alive.lock()) action();
  });
}

void AdNetworkSdk::Deliver(double delaySeconds, std::function<void()> call) {
  // The shared scheduler takes its delay from its controls: the load's delay goes there for this call.
  callbacks_.controls().delaySeconds = delaySeconds;
  // Emit reads its controls when the call fires, so changing the duplicate or thread setting
  // during the delay still affects this callback.
  callbacks_.Schedule([this, call = std::move(call)] { Emit(call); });
}

void AdNetworkSdk::Emit(const std::function<void()>& raise) const {
  const int times = controls_.duplicateCallbacks ? 2 : 1;
  for (int i = 0; i < times; ++i) {
    if (controls_.workerThreadCallbacks) {
      std::thread worker(raise);
      // Joining at once keeps repeated calls from overlapping, but the calling thread is blocked
      // meanwhile: a handler must not wait for work that this thread has to do.
      worker.join();
    } else {
      raise();
    }
  }
}

AdPresenter* AdNetworkSdk::CurrentPresenter() const { return presenter_.get(); }

void AdNetworkSdk::Present(const std::shared_ptr<FullScreenAd>& ad, bool canShow,
                           std::function<void(const Reward&)> onReward) {
  std::optional<AdError> error;
  if (!canShow) {
    error = AdError{kErrorNotReady, "The ad has expired or was already shown"};
  } else if (AdTestControls::Take(controls_.failNextShow)) {
    error = AdError{kErrorInternal, "The ad failed to show"};
  } else if (presenter_) {
    error = AdError{kErrorNotReady, "Another ad is on screen"};
  }
  if (error) {
    // Raised before Present returns, not through the scheduler, so handlers must be attached
    // before the ad is shown.
    Emit([ad, error = *error] { ad->OnAdFullScreenContentFailed.Raise(error); });
    return;
  }
  ++presentations_[Index(ad->format())];
  GameObject* panel = World::Current().CreateGameObject(ad->format() == AdFormat::Interstitial ? "InterstitialAd"
                                                                                               : "RewardedAd");
  // Keeps the panel through a Single scene load, which unloads every other loaded scene but this
  // one.
  World::Current().DontDestroyOnLoad(panel);
  AdPresenter* presenter = panel->AddComponent<AdPresenter>();
  // Set before Begin, so a second ad shown from inside it is refused as already on screen.
  presenter_ = presenter;
  presenter->Begin(*this, ad, std::move(onReward));
}

}  // namespace engine
