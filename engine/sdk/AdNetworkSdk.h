#pragma once
// The advertising SDK, as a local stand-in that shows its ads for real: an interstitial is a full-screen panel
// whose close button appears after a short delay; a rewarded ad is a panel with a countdown that grants the
// reward when it runs out (closing it earlier forfeits the reward). Headless runs show the same panels for no
// time at all and close them themselves, so a run passes through its ads.
//
// Calls keep the real SDK's shape: Initialize with a completion callback; LoadInterstitial / LoadRewarded with an
// ad-unit identifier, a request and a callback that gets the ad or an error; each ad's CanShowAd, Show, Destroy
// and its four events; RunOnMainThread, which runs an action during the next frame on the main thread.
// Callbacks arrive on the main thread at the dispatcher's point of the frame, or on a worker thread when the test
// controls say so, never after the SDK is gone. Calls belong to the main thread, except RunOnMainThread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/net/DispatchQueue.h"
#include "engine/sdk/AdTestControls.h"
#include "engine/sdk/AdTypes.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/SdkCallbacks.h"

namespace engine {

class AdPresenter;
class World;

class AdNetworkSdk final : public WorldSystem {
 public:
  using InitializationCallback = std::function<void(const AdInitializationStatus&)>;
  using InterstitialLoadCallback =
      std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  using RewardedLoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

  static constexpr int kErrorNetwork = 2;
  static constexpr int kErrorNoFill = 3;
  static constexpr int kErrorNotReady = 4;
  static constexpr int kErrorInternal = 0;

  explicit AdNetworkSdk(World& world);
  ~AdNetworkSdk() override;
  AdNetworkSdk(const AdNetworkSdk&) = delete;
  AdNetworkSdk& operator=(const AdNetworkSdk&) = delete;

  [[nodiscard]] static AdNetworkSdk& Current();

  // Every call starts a new initialisation; each calls back once (unless neverInitialize).
  void Initialize(InitializationCallback onComplete);
  void LoadInterstitial(std::string_view adUnitId, const AdRequest& request, InterstitialLoadCallback onLoaded);
  void LoadRewarded(std::string_view adUnitId, const AdRequest& request, RewardedLoadCallback onLoaded);
  // Any thread: runs `action` on the main thread during the next frame.
  void RunOnMainThread(std::function<void()> action);

  [[nodiscard]] AdTestControls& testControls() { return controls_; }
  [[nodiscard]] AdDisplaySettings& displaySettings() { return display_; }

  // ---- what happened, for tests and the debug panel ----
  [[nodiscard]] int InitializeCalls() const { return initializeCalls_; }
  [[nodiscard]] int LoadCalls(AdFormat format) const { return loadCalls_[Index(format)]; }
  [[nodiscard]] int Presentations(AdFormat format) const { return presentations_[Index(format)]; }
  // Every ad a load delivered (weakly: the game decides how long it keeps one).
  [[nodiscard]] const std::vector<std::weak_ptr<FullScreenAd>>& DeliveredAds() const { return delivered_; }
  // The panel on screen, or null.
  [[nodiscard]] AdPresenter* CurrentPresenter() const;

  // ---- for the ad objects and the panel ----
  void Present(const std::shared_ptr<FullScreenAd>& ad, bool canShow, std::function<void(const Reward&)> onReward);
  // Calls `raise` the way the SDK calls back (thread and duplicates per the test controls), at once.
  void Emit(const std::function<void()>& raise) const;

 private:
  static constexpr std::size_t Index(AdFormat format) { return static_cast<std::size_t>(format); }
  template <class Ad, class Callback>
  void Load(AdFormat format, std::string_view adUnitId, Callback onLoaded);
  // Runs `call` once the load delay has passed, on the thread the controls ask for.
  void Deliver(double delaySeconds, std::function<void()> call);

  SdkCallbacks callbacks_;
  std::shared_ptr<DispatchQueue> mainThread_;
  AdTestControls controls_;
  AdDisplaySettings display_;
  // The ads' way back to the SDK; reset when the SDK goes, so a later show fails instead of dangling.
  std::shared_ptr<AdNetworkSdk*> self_;
  Ref<AdPresenter> presenter_;
  std::vector<std::weak_ptr<FullScreenAd>> delivered_;
  int initializeCalls_ = 0;
  int loadCalls_[2] = {0, 0};
  int presentations_[2] = {0, 0};
};

}  // namespace engine
