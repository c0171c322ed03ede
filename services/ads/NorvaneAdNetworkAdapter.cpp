/*
 * Turns the bus's requests into SDK calls and the SDK's answers into bus notifications, with one
 * AdSlot per ad kind as the shared state. A load goes from Load to OnLoadAnswered, which stores
 * the ad and attaches its handlers; a show ends in OnShowEnded, which detaches them and starts the
 * wait that leads back to Load. Callbacks pass through OnMainLoop, so the slots are used on one
 * thread and need no lock. Awake has to run before any request, because it sets the SDK pointer.
 */
#include "services/ads/NorvaneAdNetworkAdapter.h"

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/sdk/AdNetworkSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "framework/saveload/SaveLoadController.h"
#include "services/ads/NorvaneAdConfigSO.h"
#include "services/ads/NorvaneAdManager.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/analytics/AnalyticsSdkInit.h"

namespace crag {
namespace {

using engine::AdFormat;

// The bus notifications of one kind.
struct KindEvents {
  // EventsOf fills these by position and they all have one type, so a changed order here would
  // compile and raise the wrong events.
  engine::Event<>& loaded;
  engine::Event<>& loadFailed;
  engine::Event<>& opened;
  engine::Event<>& showFailed;
  engine::Event<>& closed;
  engine::Event<>& destroyed;
};

// Looks the events up afresh at each use, so the references always come from the world that is
// current at that moment. Any kind other than Interstitial gets the rewarded set.
KindEvents EventsOf(AdFormat kind) {
  if (kind == AdFormat::Interstitial) {
    return {NorvaneAdManager::OnInterstitialLoaded(),     NorvaneAdManager::OnInterstitialLoadFailed(),
            NorvaneAdManager::OnInterstitialOpened(),     NorvaneAdManager::OnInterstitialShowFailed(),
            NorvaneAdManager::OnInterstitialClosed(),     NorvaneAdManager::OnInterstitialDestroyed()};
  }
  return {NorvaneAdManager::OnRewardedLoaded(),   NorvaneAdManager::OnRewardedLoadFailed(),
          NorvaneAdManager::OnRewardedOpened(),   NorvaneAdManager::OnRewardedShowFailed(),
          NorvaneAdManager::OnRewardedClosed(),   NorvaneAdManager::OnRewardedDestroyed()};
}

const char* NameOf(AdFormat kind) { return kind == AdFormat::Interstitial ? "interstitial" : "rewarded"; }

}  // namespace

// The token holds this object's address; OnMainLoop callbacks keep a weak pointer to it and so can
// tell whether the adapter still exists.
NorvaneAdNetworkAdapter::NorvaneAdNetworkAdapter() : self(std::make_shared<NorvaneAdNetworkAdapter*>(this)) {}

// Only the base and the config are copied. Sharing the source's token would make callbacks started
// by the copy run on the source.
NorvaneAdNetworkAdapter::NorvaneAdNetworkAdapter(const NorvaneAdNetworkAdapter& other)
    : engine::Behaviour(other),
      adConfig(other.adConfig),
      self(std::make_shared<NorvaneAdNetworkAdapter*>(this)) {}

NorvaneAdNetworkAdapter::~NorvaneAdNetworkAdapter() {
  // Dropping the token first turns callbacks still queued on the main loop into no-ops; the
  // handlers are then taken off the ads, which others may still hold through their shared
  // pointers.
  self.reset();
  for (AdFormat kind : {AdFormat::Interstitial, AdFormat::Rewarded}) Detach(kind);
}

NorvaneAdNetworkAdapter* NorvaneAdNetworkAdapter::Instance() {
  if (NorvaneAdNetworkAdapter* held = instance.get()) return held;
  // The search needs a world, so without one the answer is null. A search that finds nothing
  // stores null, and the next call searches again.
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<NorvaneAdNetworkAdapter>();
  return instance.get();
}

void NorvaneAdNetworkAdapter::Awake() {
  instance = this;
  // InitializeAds and Load use this pointer without a check.
  sdk = &engine::AdNetworkSdk::Current();
}

void NorvaneAdNetworkAdapter::OnEnable() {
  // The stored handlers capture this adapter by plain pointer, so the subscriptions must be
  // dropped in OnDisable; enabling again subscribes afresh.
  const auto on = [this](engine::Event<>& event, auto handler) {
    requestListeners.push_back(event.Subscribe([this, handler] { handler(*this); }, Key()));
  };
  on(NorvaneAdManager::OnInitializeRequested(), [](NorvaneAdNetworkAdapter& a) { a.InitializeAds(); });
  on(NorvaneAdManager::OnInterstitialShowRequested(),
     [](NorvaneAdNetworkAdapter& a) { a.HandleShowRequested(AdFormat::Interstitial); });
  on(NorvaneAdManager::OnRewardedShowRequested(),
     [](NorvaneAdNetworkAdapter& a) { a.HandleShowRequested(AdFormat::Rewarded); });
  on(NorvaneAdManager::OnInterstitialLoadRequested(), [](NorvaneAdNetworkAdapter& a) { a.LoadInterstitial(); });
  on(NorvaneAdManager::OnRewardedLoadRequested(), [](NorvaneAdNetworkAdapter& a) { a.LoadRewarded(); });
}

void NorvaneAdNetworkAdapter::OnDisable() {
  for (engine::Subscription& listener : requestListeners) listener.reset();
  requestListeners.clear();
}

// Builds two nested callbacks: the outer one, run on the SDK's thread, touches only its captured
// copies; the inner one, run on the main loop, checks the token and then calls the action.
template <class... Args, class Action>
std::function<void(Args...)> NorvaneAdNetworkAdapter::OnMainLoop(Action action) {
  // Weak on purpose: a shared copy would keep the token alive after the destructor's reset, and
  // the action would run on a dead adapter.
  std::weak_ptr<NorvaneAdNetworkAdapter*> alive = self;
  engine::AdNetworkSdk* network = sdk;
  return [alive, network, action = std::move(action)](Args... args) {
    // The arguments are copied into the inner callback, since the SDK's call may have returned
    // before the main loop gets to it.
    network->RunOnMainThread([alive, action, args...] {
      if (std::shared_ptr<NorvaneAdNetworkAdapter*> adapter = alive.lock()) action(**adapter, args...);
    });
  };
}

// ---- requests ----

void NorvaneAdNetworkAdapter::InitializeAds() {
  // Nothing retries from here; a later show request calls this again while the adapter is not
  // initialised.
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return;
  std::function<void()> complete = OnMainLoop<>([](NorvaneAdNetworkAdapter& a) { a.OnInitializationComplete(); });
  sdk->Initialize([complete](const engine::AdInitializationStatus&) { complete(); });
}

void NorvaneAdNetworkAdapter::OnInitializationComplete() {
  // Every show request before this started another initialisation; only the first answer loads.
  if (isInitialized) return;
  isInitialized = true;
  // The flags are set before the loads are requested, so code reacting to those requests already
  // sees the initialised state. The requests travel over the bus and reach this adapter only while
  // it is enabled.
  NorvaneAdManager::SetIsAdsInitialized(true);
  NorvaneAdManager::RequestInterstitialLoad();
  NorvaneAdManager::RequestRewardedLoad();
}

void NorvaneAdNetworkAdapter::HandleShowRequested(Kind kind) {
  // The show is not remembered: the request only starts the initialisation, and the caller has to
  // ask again later.
  if (!isInitialized) {
    InitializeAds();
    return;
  }
  AdSlot& slot = Slot(kind);
  // Without a showable ad the request becomes a load, and the arriving ad is not shown by itself.
  // If the ad is on screen at this point, Load turns the call away.
  if (!slot.ad || !slot.ad->CanShowAd()) {
    Load(kind);
    return;
  }
  slot.onScreen = true;
  if (kind == Kind::Interstitial) {
    // The cast relies on each slot holding only ads of its own kind: the kind captured in Load
    // decides both the SDK call and the slot its answer goes to.
    static_cast<engine::InterstitialAd&>(*slot.ad).Show();
    return;
  }
  std::function<void()> earned =
      OnMainLoop<>([](NorvaneAdNetworkAdapter&) { NorvaneAdManager::OnRewardEarned().Invoke(); });
  static_cast<engine::RewardedAd&>(*slot.ad).Show([earned](const engine::Reward&) { earned(); });
}

void NorvaneAdNetworkAdapter::LoadInterstitial() { Load(Kind::Interstitial); }
void NorvaneAdNetworkAdapter::LoadRewarded() { Load(Kind::Rewarded); }

void NorvaneAdNetworkAdapter::Load(Kind kind) {
  AdSlot& slot = Slot(kind);
  // Going on would detach and destroy the ad the player is watching, and its close would never be
  // heard.
  if (slot.onScreen) {
    engine::Log::Info("The {} ad is on screen; its close loads the next one", NameOf(kind));
    return;
  }
  const std::string id = adConfig ? (kind == Kind::Interstitial ? adConfig->AndroidAppUnitID()
                                                                : adConfig->RewardedAndroidAppUnitID())
                                  : std::string();
  // The slot keeps pointing at a destroyed ad until a new one arrives, so this test stops a second
  // load from announcing the same destruction again. Detaching comes first so that Destroy cannot
  // set off the old handlers.
  if (slot.ad && !slot.ad->IsDestroyed()) {
    Detach(kind);
    slot.ad->Destroy();
    EventsOf(kind).destroyed.Invoke();
  }
  // If the first load takes ticket 1 and another starts before its answer, loadTicket becomes 2;
  // the answer carrying 1 no longer matches in OnLoadAnswered and is discarded.
  const std::uint64_t ticket = ++slot.loadTicket;
  std::function<void(std::shared_ptr<engine::FullScreenAd>, std::optional<engine::AdError>)> answered =
      OnMainLoop<std::shared_ptr<engine::FullScreenAd>, std::optional<engine::AdError>>(
          [kind, ticket](NorvaneAdNetworkAdapter& a, std::shared_ptr<engine::FullScreenAd> ad,
                         std::optional<engine::AdError> error) {
            a.OnLoadAnswered(kind, ticket, std::move(ad), std::move(error));
          });
  const engine::AdRequest request;
  if (kind == Kind::Interstitial) {
    sdk->LoadInterstitial(id, request, [answered](std::shared_ptr<engine::InterstitialAd> ad,
                                                  std::optional<engine::AdError> error) { answered(ad, error); });
  } else {
    sdk->LoadRewarded(id, request, [answered](std::shared_ptr<engine::RewardedAd> ad,
                                              std::optional<engine::AdError> error) { answered(ad, error); });
  }
}

void NorvaneAdNetworkAdapter::OnLoadAnswered(Kind kind, std::uint64_t ticket, std::shared_ptr<engine::FullScreenAd> ad,
                                             std::optional<engine::AdError> error) {
  AdSlot& slot = Slot(kind);
  if (ticket != slot.loadTicket) {
    // A newer load of the kind is under way: this answer would orphan whatever it replaced.
    if (ad) ad->Destroy();
    return;
  }
  if (error || !ad) {
    // A failed load also goes through the reload wait, so loading is tried again after each
    // failure.
    EventsOf(kind).loadFailed.Invoke();
    Detach(kind);
    StartReload(kind);
    return;
  }
  // The flag belongs to the ad, so it is cleared when a new one takes the slot.
  slot.ad = std::move(ad);
  slot.impressionReported = false;
  EventsOf(kind).loaded.Invoke();
  Attach(kind);
}

// ---- the ad's events ----

void NorvaneAdNetworkAdapter::Attach(Kind kind) {
  AdSlot& slot = Slot(kind);
  // A second set of handlers would report everything twice, and the ids of the first set would be
  // overwritten and could no longer be removed.
  if (!slot.ad || slot.attached) return;
  engine::FullScreenAd& ad = *slot.ad;
  slot.openedHandler = ad.OnAdFullScreenContentOpened.Add(
      OnMainLoop<>([kind](NorvaneAdNetworkAdapter&) { EventsOf(kind).opened.Invoke(); }));
  slot.failedHandler = ad.OnAdFullScreenContentFailed.Add(OnMainLoop<engine::AdError>(
      [kind](NorvaneAdNetworkAdapter& a, const engine::AdError&) { a.OnShowEnded(kind, true); }));
  slot.closedHandler = ad.OnAdFullScreenContentClosed.Add(
      OnMainLoop<>([kind](NorvaneAdNetworkAdapter& a) { a.OnShowEnded(kind, false); }));
  slot.paidHandler = ad.OnAdPaid.Add(OnMainLoop<engine::AdValue>(
      [kind](NorvaneAdNetworkAdapter& a, const engine::AdValue& value) { a.ReportImpression(kind, value); }));
  slot.attached = true;
}

void NorvaneAdNetworkAdapter::Detach(Kind kind) {
  AdSlot& slot = Slot(kind);
  // The stored ids are valid only for the ad in the slot, so this must run before that ad is
  // replaced. Repeated calls do nothing.
  if (!slot.ad || !slot.attached) return;
  slot.ad->OnAdFullScreenContentOpened.Remove(slot.openedHandler);
  slot.ad->OnAdFullScreenContentFailed.Remove(slot.failedHandler);
  slot.ad->OnAdFullScreenContentClosed.Remove(slot.closedHandler);
  slot.ad->OnAdPaid.Remove(slot.paidHandler);
  slot.attached = false;
}

void NorvaneAdNetworkAdapter::OnShowEnded(Kind kind, bool failed) {
  AdSlot& slot = Slot(kind);
  // A repeated report of the same end (the handlers are already gone) raises nothing further.
  if (!slot.attached) return;
  // Cleared before the event is raised, so a listener that asks for a load right away is served
  // instead of refused.
  slot.onScreen = false;
  (failed ? EventsOf(kind).showFailed : EventsOf(kind).closed).Invoke();
  Detach(kind);
  StartReload(kind);
}

void NorvaneAdNetworkAdapter::StartReload(Kind kind) { StartRoutine(ReloadRoutine(kind, ReloadSeconds)); }

// The parameters are taken by value because they must outlive the suspension; a reference could
// dangle by the time the wait ends.
engine::Routine NorvaneAdNetworkAdapter::ReloadRoutine(Kind kind, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  Load(kind);
}

// ---- impressions ----

void NorvaneAdNetworkAdapter::ReportImpression(Kind kind, const engine::AdValue& paid) {
  AdSlot& slot = Slot(kind);
  if (slot.impressionReported) return;  // one impression per shown ad
  slot.impressionReported = true;
  const AnalyticsSdkInit* analytics = AnalyticsSdkInit::Instance();
  if (!analytics || !analytics->IsSdkReady()) return;
  // Micros are millionths: 2,500,000 becomes 2.5. The cast comes first because integer division
  // would turn 12,500 into 0 instead of 0.0125.
  const double value = static_cast<double>(paid.valueMicros) / 1'000'000.0;
  const auto parameters = [&] {
    return std::vector<engine::AnalyticsParameter>{{"value", value}, {"currency", paid.currencyCode}};
  };
  engine::AnalyticsSdk& service = engine::AnalyticsSdk::Current();
  // Each impression is logged under its kind's name and again under a shared name, so adding the
  // two together counts it twice.
  service.LogEvent(kind == Kind::Interstitial ? "custom_interstitial_ad_impression" : "custom_rewarded_ad_impression",
                   parameters());
  service.LogEvent("custom_ad_impression", parameters());
  AnalyticsLogger* logger = AnalyticsLogger::Instance();
  // The SDK events above have gone out by now; a missing logger skips only the game's own report.
  if (!logger) return;
  const int level = SaveLoadController::GetInt("active_level", 0);
  const int uniqueLevel = SaveLoadController::GetInt("active_level_unique_id", 0);
  if (kind == Kind::Interstitial) {
    logger->InterstitialSeen(value, level, uniqueLevel);
  } else {
    logger->RewardedSeen(value, level, uniqueLevel);
  }
}

}  // namespace crag
