/*
 * Tracks whether a loaded ad may still be shown and passes a show on to the SDK, or raises the
 * failure itself when the SDK is gone.
 */
#include "engine/sdk/FullScreenAd.h"

#include "engine/sdk/AdNetworkSdk.h"
#include "engine/time/Time.h"

namespace engine {

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId, double expiresAt, std::weak_ptr<AdNetworkSdk*> sdk)
    : format_(format), adUnitId_(std::move(adUnitId)), expiresAt_(expiresAt), sdk_(std::move(sdk)) {}

bool FullScreenAd::CanShowAd() const {
  // The limit is exclusive: with expiresAt_ 100, the ad can show at 99.9 but not at 100.
  return !destroyed_ && !shown_ && Time::unscaledTimeAsDouble() < expiresAt_;
}

std::size_t FullScreenAd::HandlerCount() const {
  return OnAdFullScreenContentOpened.Count() + OnAdFullScreenContentFailed.Count() +
         OnAdFullScreenContentClosed.Count() + OnAdPaid.Count();
}

void FullScreenAd::BeginShow(std::function<void(const Reward&)> onReward) {
  std::shared_ptr<AdNetworkSdk*> sdk = sdk_.lock();
  if (!sdk) {
    OnAdFullScreenContentFailed.Raise(AdError{3, "The ad network is gone"});
    return;
  }
  // Read before shown_ is set, because CanShowAd() is false from then on. An attempt on an expired
  // ad also uses it up.
  const bool couldShow = CanShowAd();
  shown_ = true;
  (*sdk)->Present(shared_from_this(), couldShow, std::move(onReward));
}

}  // namespace engine
