#pragma once
// The garage's booster tab: one card per booster kind. The selected card's booster goes into the next run
// (CragController's selected booster id, stored under "selected_booster_id"); for it the screen shows the
// description and price, buys one for diamonds, and grants one for a completed rewarded ad, after which the
// watch-ad button waits for the remote cooldown "Booster_Watch_Ad_Duration" (seconds). When "Play_Count" reaches
// the next gift's play count the screen gives that gift (once per stay in the garage) and opens the new-booster
// notice.
//
// Beyond the plain design: the cooldown runs from the moment the ad's result arrived (not from the last passed
// test, which let a second ad follow at once); a gift whose index the amounts or the booster list do not cover,
// or whose amount is not positive, is refused with one warning and nothing is stored.
//
// Buttons (names scripted input can press): "BuyBoosterButton", "WatchAdBoosterButton", "CloseBoosterButton";
// each card's "<id>BoosterCardButton".

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/BoosterResourceData.h"
#include "menus/garage/BoosterOnUI.h"
#include "framework/screens/NorvaneScreen.h"
#include "engine/event/Subscription.h"
#include "services/ads/AdResult.h"

namespace crag {

struct BoosterSelectVO;

class BoosterUIController : public engine::Behaviour {
 public:
  static constexpr std::string_view WatchAdDurationKey = "Booster_Watch_Ad_Duration";
  static constexpr std::string_view GiftPlayCountsKey = "Booster_Gift_Play_Counts";
  static constexpr std::string_view GiftAmountsKey = "Booster_Gift_Amounts";
  static constexpr std::string_view UnexpectedResultMessage = "UNEXPECTED RESULT IS PROVIDED -- NOTHING HAPPENS";

  void PurchaseButton();
  void WatchAdButton();
  void CloseScreen();
  void OnRewardedAdResult(AdResult result);
  // True when a gift was granted.
  bool CheckBoosterGift();
  [[nodiscard]] bool IsWatchAdCooldownOver() const;

  [[nodiscard]] const std::vector<engine::Ref<BoosterOnUI>>& BoosterCards() const { return cards; }
  [[nodiscard]] BoosterOnUI* SelectedBooster() const { return selectedBooster.get(); }
  [[nodiscard]] bool IsWaitingToEnableWatchAd() const { return waitingToEnableWatchAd; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Designer data.
  engine::Ref<BoosterResourceData> _boosterResourceData;
  engine::Ref<BoosterOnUI> boosterCardTemplate;
  engine::Ref<engine::Transform> cardParent;  // where the cards go; the screen's own transform when unset
  engine::Ref<engine::Text> boosterDescriptionText;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<engine::Text> purchaseButtonText;
  engine::Ref<engine::Button> watchAdButton;
  engine::Ref<NorvaneScreen> newBoosterScreen;

 private:
  void BuildCards();
  void HandleBoosterSelected(const BoosterSelectVO& vo);
  void SetPurchaseButtonInteractable(bool interactable);
  void GrantAdBooster();
  void DisableWatchAdButton();
  void SetWatchAdInteractable(bool interactable);
  void TryEnableWatchAdButton();

  std::vector<engine::Ref<BoosterOnUI>> cards;
  bool built = false;
  bool giftShown = false;
  float watchAdMarkTime = 0.f;  // game time the last ad result arrived
  bool waitingToEnableWatchAd = false;
  std::function<bool()> selectedPurchaseHandler;
  std::function<void(int)> selectedRewardHandler;
  engine::Ref<BoosterOnUI> selectedBooster;
  engine::SubscriptionSet cardListeners;
  engine::Subscription adResultListener;
  engine::Subscription gameStartListener;
};

}  // namespace crag
