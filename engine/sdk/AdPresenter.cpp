/*
 * Runs one ad's time on screen, frame by frame. Begin has to come first: it stores the SDK and the
 * ad, builds the art and raises the opened and paid events; until then Update and Close return at
 * once. Unscaled time then adds up to the display length, where an interstitial reveals its close
 * button and a rewarded ad goes through EarnReward. The button and the self-closing modes all end
 * in Close, which reports the close and destroys the panel's object. One-way flags keep the panel
 * from issuing its reward or its close twice.
 */
#include "engine/sdk/AdPresenter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdk/AdNetworkSdk.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void AdPresenter::Begin(AdNetworkSdk& sdk, std::shared_ptr<FullScreenAd> ad,
                        std::function<void(const Reward&)> onReward) {
  sdk_ = &sdk;
  ad_ = std::move(ad);
  onReward_ = std::move(onReward);
  // The mode is copied here, so changing the controls later leaves this ad alone; the display
  // length, by contrast, is read afresh each time it is needed.
  closeMode_ = sdk.testControls().closeMode;
  Button* close = nullptr;
  if (ad_->format() == AdFormat::Interstitial) {
    interstitial_ = AdArt::BuildInterstitial(transform());
    close = interstitial_.closeButton.get();
  } else {
    rewarded_ = AdArt::BuildRewarded(transform());
    close = rewarded_.closeButton.get();
  }
  close->onClick.AddListener([this] { Close(); });

  const AdValue paid{sdk.testControls().paidValueMicros, sdk.testControls().paidCurrencyCode};
  std::shared_ptr<FullScreenAd> shown = ad_;
  sdk.Emit([shown] { shown->OnAdFullScreenContentOpened.Raise(); });
  sdk.Emit([shown, paid] { shown->OnAdPaid.Raise(paid); });
}

float AdPresenter::DisplaySeconds() const {
  const AdDisplaySettings& display = sdk_->displaySettings();
  return format() == AdFormat::Interstitial ? display.interstitialCloseDelaySeconds : display.rewardedSeconds;
}

bool AdPresenter::CloseButtonShown() const {
  const Button* close = format() == AdFormat::Interstitial ? interstitial_.closeButton.get()
                                                           : rewarded_.closeButton.get();
  return close && close->gameObject()->activeSelf();
}

GameObject* AdPresenter::CloseButtonObject() const {
  Button* close = format() == AdFormat::Interstitial ? interstitial_.closeButton.get() : rewarded_.closeButton.get();
  return close ? close->gameObject() : nullptr;
}

float AdPresenter::SecondsLeft() const { return std::max(0.f, DisplaySeconds() - elapsed_); }

void AdPresenter::Update() {
  if (closed_ || !sdk_) return;
  if (closeMode_ == AdCloseMode::Early) {
    Close();
    return;
  }
  elapsed_ += Time::unscaledDeltaTime();
  const bool displayOver = elapsed_ >= DisplaySeconds();
  if (format() == AdFormat::Interstitial) {
    if (displayOver && interstitial_.closeButton) interstitial_.closeButton->gameObject()->SetActive(true);
  } else {
    // Rounded up: with 5 s to run and 3.2 s elapsed, 1.8 s are left and the text shows 2.
    // shownSecond_ starts at -1, which no count can equal, so the first frame writes the text.
    const int second = static_cast<int>(std::ceil(SecondsLeft()));
    if (second != shownSecond_ && rewarded_.countdown && !rewardEarned_) {
      shownSecond_ = second;
      rewarded_.countdown->SetText(std::to_string(second));
    }
    if (rewarded_.progressFill) {
      const float length = DisplaySeconds();
      // A display length of zero fills the bar at once instead of dividing by zero.
      rewarded_.progressFill->SetFillAmount(length > 0.f ? std::min(1.f, elapsed_ / length) : 1.f);
    }
    if (displayOver && !rewardEarned_) EarnReward();
  }
  if (displayOver && closeMode_ != AdCloseMode::ByUser) Close();
}

void AdPresenter::EarnReward() {
  rewardEarned_ = true;
  if (rewarded_.countdown) rewarded_.countdown->gameObject()->SetActive(false);
  if (rewarded_.status) rewarded_.status->SetText("Reward earned!");
  if (rewarded_.closeButton) {
    rewarded_.closeButton->GetComponent<Image>()->SetColor(Color::FromHex("#4CAF50").value_or(Color::white()));
    if (Text* label = rewarded_.closeButton->GetComponentInChildren<Text>()) label->SetText("Collect");
  }
  // The close-before-reward mode reports the reward after the close.
  if (closeMode_ != AdCloseMode::BeforeReward) GrantReward();
}

void AdPresenter::GrantReward() {
  if (rewardGranted_ || !onReward_) return;
  rewardGranted_ = true;
  sdk_->Emit([onReward = onReward_] { onReward(Reward{}); });
}

void AdPresenter::Close() {
  if (closed_ || !sdk_) return;
  // Set before the event goes out, so a handler that calls Close again returns at the top.
  closed_ = true;
  std::shared_ptr<FullScreenAd> shown = ad_;
  sdk_->Emit([shown] { shown->OnAdFullScreenContentClosed.Raise(); });
  // In BeforeReward mode this is where the reward goes out, after the closed event; in the other
  // modes EarnReward has already granted it and rewardGranted_ makes this a no-op.
  if (rewardEarned_) GrantReward();
  World::Current().Destroy(gameObject());
}

}  // namespace engine
