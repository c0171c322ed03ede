#pragma once
// One ad on screen: the panel the advertising SDK stand-in shows for a shown ad, on real time (the game may be
// paused under it). It tells the ad's handlers that it opened and paid when it appears, runs the close delay or
// the reward countdown, and reports the close (and, for a rewarded ad watched to the end, the reward) when a
// person presses its close button or, under the test controls, by itself. It removes itself once closed.

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/sdk/AdArt.h"
#include "engine/sdk/AdTestControls.h"
#include "engine/sdk/FullScreenAd.h"

namespace engine {

class AdNetworkSdk;

class AdPresenter final : public Behaviour {
 public:
  void Begin(AdNetworkSdk& sdk, std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward);

  // What the close button does.
  void Close();

  [[nodiscard]] AdFormat format() const { return ad_ ? ad_->format() : AdFormat::Interstitial; }
  [[nodiscard]] bool CloseButtonShown() const;
  [[nodiscard]] bool RewardEarned() const { return rewardEarned_; }
  [[nodiscard]] float SecondsLeft() const;
  [[nodiscard]] GameObject* CloseButtonObject() const;

  void Update() override;

 private:
  [[nodiscard]] float DisplaySeconds() const;
  void EarnReward();
  void GrantReward();

  AdNetworkSdk* sdk_ = nullptr;
  std::shared_ptr<FullScreenAd> ad_;
  std::function<void(const Reward&)> onReward_;
  AdCloseMode closeMode_ = AdCloseMode::ByUser;
  InterstitialArt interstitial_;
  RewardedArt rewarded_;
  float elapsed_ = 0.f;  // real seconds on screen
  bool rewardEarned_ = false;
  bool rewardGranted_ = false;
  bool closed_ = false;
  int shownSecond_ = -1;
};

}  // namespace engine
