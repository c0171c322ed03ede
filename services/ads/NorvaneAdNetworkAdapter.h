#pragma once
// The only component that talks to the advertising SDK. It serves the bus's five requests (initialise, show and
// load each kind), keeps at most one loaded ad of each kind, raises the bus's notifications about them, reloads a
// kind 5 s of game time after it closed or failed, and reports every paid impression to analytics.
//
// Threads: the SDK may call back on any thread. Every SDK callback, the initialisation's included, is handed to
// the main loop through the SDK's executor before the adapter touches its members or the bus.
//
// Loads: a kind's newest load wins. An older load that answers later is destroyed unheard (it never gets
// handlers), and an ad being replaced or destroyed loses its handlers first, so no ad outlives its place still
// reporting. A kind's load waits while its ad is on screen: that ad's close schedules the next load anyway.
// Each shown ad reports its paid impression once.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/sdk/AdTypes.h"
#include "engine/sdk/FullScreenAd.h"

namespace engine {
class AdNetworkSdk;
}

namespace crag {

class NorvaneAdConfigSO;

class NorvaneAdNetworkAdapter : public engine::Behaviour {
 public:
  static constexpr float ReloadSeconds = 5.f;

  NorvaneAdNetworkAdapter();
  // A copy has its own (empty) ads, subscriptions and thread token.
  NorvaneAdNetworkAdapter(const NorvaneAdNetworkAdapter& other);
  ~NorvaneAdNetworkAdapter() override;

  // The adapter that woke last, else the one found in the loaded scenes (then held); null when there is none.
  [[nodiscard]] static NorvaneAdNetworkAdapter* Instance();

  // Starts the SDK's initialisation while the device has any network; does nothing offline.
  void InitializeAds();
  void LoadInterstitial();
  void LoadRewarded();

  // Editor data.
  const NorvaneAdConfigSO* adConfig = nullptr;

  [[nodiscard]] bool IsInitialized() const { return isInitialized; }
  [[nodiscard]] const std::shared_ptr<engine::FullScreenAd>& InterstitialAd() const { return Slot(Kind::Interstitial).ad; }
  [[nodiscard]] const std::shared_ptr<engine::FullScreenAd>& RewardedAd() const { return Slot(Kind::Rewarded).ad; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  using Kind = engine::AdFormat;
  using Token = std::shared_ptr<NorvaneAdNetworkAdapter*>;

  struct AdSlot {
    std::shared_ptr<engine::FullScreenAd> ad;  // kept after it was shown, failed or destroyed, until replaced
    std::uint64_t openedHandler = 0;
    std::uint64_t failedHandler = 0;
    std::uint64_t closedHandler = 0;
    std::uint64_t paidHandler = 0;
    bool attached = false;
    std::uint64_t loadTicket = 0;      // the newest load of the kind
    bool onScreen = false;             // shown, not yet closed or failed
    bool impressionReported = false;   // for the current ad
  };

  [[nodiscard]] AdSlot& Slot(Kind kind) { return slots[static_cast<int>(kind)]; }
  [[nodiscard]] const AdSlot& Slot(Kind kind) const { return slots[static_cast<int>(kind)]; }

  void HandleShowRequested(Kind kind);
  void Load(Kind kind);
  void OnLoadAnswered(Kind kind, std::uint64_t ticket, std::shared_ptr<engine::FullScreenAd> ad,
                      std::optional<engine::AdError> error);
  void OnInitializationComplete();
  void Attach(Kind kind);
  void Detach(Kind kind);
  void OnShowEnded(Kind kind, bool failed);
  void StartReload(Kind kind);
  engine::Routine ReloadRoutine(Kind kind, float seconds);
  void ReportImpression(Kind kind, const engine::AdValue& value);
  // A callback for the SDK (made on the main thread, called on any): it hands `action` to the main loop, where
  // it runs while this adapter lives.
  template <class... Args, class Action>
  [[nodiscard]] std::function<void(Args...)> OnMainLoop(Action action);

  static inline engine::Ref<NorvaneAdNetworkAdapter> instance;
  AdSlot slots[2];
  bool isInitialized = false;
  engine::AdNetworkSdk* sdk = nullptr;
  Token self;
  std::vector<engine::Subscription> requestListeners;
};

}  // namespace crag
