#pragma once
// A loaded ad of the advertising SDK stand-in. It can be shown once, while it has not expired or been destroyed;
// it tells its handlers when it opens, fails to show, closes and pays. The game keeps it by shared pointer; once
// the SDK is gone a show fails.
//
// Its queries and Show/Destroy belong to the main thread; its handler lists may be touched from any thread.

#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/AdHandlerList.h"
#include "engine/sdk/AdTypes.h"

namespace engine {

class AdNetworkSdk;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(AdFormat format, std::string adUnitId, double expiresAt, std::weak_ptr<AdNetworkSdk*> sdk);
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  [[nodiscard]] AdFormat format() const { return format_; }
  [[nodiscard]] const std::string& adUnitId() const { return adUnitId_; }
  // Loaded, not shown yet, not expired, not destroyed.
  [[nodiscard]] bool CanShowAd() const;
  [[nodiscard]] bool IsDestroyed() const { return destroyed_; }
  [[nodiscard]] bool WasShown() const { return shown_; }
  void Destroy() { destroyed_ = true; }

  AdHandlerList<> OnAdFullScreenContentOpened;
  AdHandlerList<AdError> OnAdFullScreenContentFailed;
  AdHandlerList<> OnAdFullScreenContentClosed;
  AdHandlerList<AdValue> OnAdPaid;

  // Every handler of the four events (for tests: an ad let go of by the game holds none).
  [[nodiscard]] std::size_t HandlerCount() const;

 protected:
  void BeginShow(std::function<void(const Reward&)> onReward);

 private:
  AdFormat format_;
  std::string adUnitId_;
  double expiresAt_;
  std::weak_ptr<AdNetworkSdk*> sdk_;
  bool destroyed_ = false;
  bool shown_ = false;
};

class InterstitialAd final : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  void Show() { BeginShow({}); }
};

class RewardedAd final : public FullScreenAd {
 public:
  using FullScreenAd::FullScreenAd;
  // onReward runs when the ad has been watched to its end (on the SDK's callback thread).
  void Show(std::function<void(const Reward&)> onReward) { BeginShow(std::move(onReward)); }
};

}  // namespace engine
