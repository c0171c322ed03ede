#pragma once
// The developer's ad test component: two button handlers that ask the bus for a show of either kind, and, while
// enabled, the debug panel's ad-network page.

#include "engine/core/Behaviour.h"
#include "services/ads/AdNetworkDebugOptions.h"
#include "services/ads/NorvaneAdManager.h"

namespace crag {

class NorvaneAdManagerTest : public engine::Behaviour {
 public:
  void RequestInterstitialButton() { NorvaneAdManager::RequestInterstitialShow(); }
  void RequestRewardedButton() { NorvaneAdManager::RequestRewardedShow(); }

  void OnEnable() override { options.Register(); }
  void OnDisable() override { options.Unregister(); }

  [[nodiscard]] AdNetworkDebugOptions& Options() { return options; }

 private:
  AdNetworkDebugOptions options;
};

}  // namespace crag
