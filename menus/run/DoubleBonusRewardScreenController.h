#pragma once
// The end-of-run offer: watch a rewarded ad to double the run's coins. It shows the amount it would grant, asks
// for the ad on the watch button and closes on the ad's result; the close button declines, and when the screen
// that loaded it asks for it, declining opens the ad break before an interstitial.
//
// It changes no resource itself: OnRewardGranted carries the run's coins to whoever credits them (who applies the
// limit), and OnScreenClosed tells the loader that the offer has gone. A tap after the offer has closed (during
// its outro) does nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/screens/NorvaneScreen.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/ui/Text.h"
#include "services/ads/AdResult.h"

namespace crag {


class DoubleBonusRewardScreenController : public engine::Behaviour {
 public:
  static constexpr std::string_view MaxRewardedCoinLimitKey = "Max_Rewarded_Coin_Limit";
  static constexpr std::string_view UnexpectedResultMessage = "UNEXPECTED RESULT IS PROVIDED -- NOTHING HAPPENS";

  engine::Ref<engine::Text> bonusCoinsText;
  engine::Ref<NorvaneScreen> doubleBonusRewardScreen;
  // The ad-break template; replaced by the live copy once it is loaded.
  engine::Ref<NorvaneScreen> adBreakScreen;
  bool showAdBreakScreen = false;

  engine::Event<int> OnRewardGranted;
  engine::Event<> OnScreenClosed;

  void WatchAdButton();
  void CloseButton();
  void OnRewardedAdResult(AdResult result);

  // The ad break the latest decline opened (null when it opened none).
  [[nodiscard]] NorvaneScreen* OpenedAdBreak() const { return openedAdBreak.get(); }
  [[nodiscard]] bool IsClosed() const { return closed; }

  void OnEnable() override;

 private:
  void CloseAfterResult();

  engine::Subscription resultListener;
  engine::Ref<NorvaneScreen> openedAdBreak;
  bool closed = false;
};

}  // namespace crag
