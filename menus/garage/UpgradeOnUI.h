#pragma once
// One upgrade row of the selected vehicle on the upgrade tab. A row has two stored levels: the purchased level
// (UpgradeLevel, "<row>UpgradedNumber"; it only grows) and the applied level ("Resource<row>", what the vehicle
// reads at its next run; the player can lower it and raise it again for free up to the purchased level).
//
// Its button shows exactly one of four looks after every redraw: free-ad while in ad mode, plus while a bought
// level is not applied, maximum at the last level, else purchase (greyed when the coins do not cover the price).
// Buying goes through the coin purchase pop-up, the free upgrade through the upgrade ad pop-up.
//
// Beyond the plain design: the levels never pass the row's maximum (an ad grant at the maximum grants nothing),
// prices are read bounds-checked (GaragePrices::PriceAt), and new row data leaves ad mode, so a card reused for
// another vehicle never keeps the previous vehicle's free-upgrade offer.
//
// Buttons (names scripted input can press): "<row name>UpgradeButton" (e.g. "EngineUpgradeButton") and
// "<row name>DowngradeButton", named when the row data arrives.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundPlayerSO.h"
#include "framework/screens/NorvaneScreen.h"
#include "menus/garage/UpgradePurchasePopUp.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "framework/resources/NorvaneResource.h"
#include "framework/resources/UpgradeResourceVO.h"
#include "services/ads/AdResult.h"

namespace crag {


class UpgradeOnUI : public NorvaneResource {
 public:
  static constexpr std::string_view PurchaseTrigger = "OnUpgradePurchase";
  static constexpr std::string_view DowngradeTrigger = "OnDowngrade";

  void SetUpgradeData(const UpgradeResourceVO& entry);
  [[nodiscard]] int UpgradeLevel() const { return upgradeLevel; }
  [[nodiscard]] int MaxUpgradeLevel() const { return maxUpgradeLevel; }
  [[nodiscard]] bool IsAdMode() const { return isAdMode; }
  [[nodiscard]] const std::string& RowName() const { return rowName; }
  void SetAdMode();
  void CancelAdMode();

  void UpgradeButton();
  void DowngradeButton();
  void PurchaseWithCoins();
  void ClosePurchasePopUp();
  void OnWatchAdClicked();
  void OnRewardedAdResult(AdResult result);
  [[nodiscard]] UpgradePurchasePopUp* OpenPurchasePopUp() const { return openPurchasePopUp.get(); }

  // Told once after the next purchase, then cleared.
  engine::Event<> OnPurchaseUpgrade;

  void OnDisable() override;

  // Designer data.
  engine::Ref<engine::Image> purchaseButton;
  engine::Ref<engine::GameObject> plusButton;
  engine::Ref<engine::GameObject> maxButton;
  engine::Ref<engine::GameObject> freeAdButton;
  engine::Ref<engine::Text> _upgradeText;
  engine::Ref<engine::Text> _upgradePriceText;
  engine::Ref<engine::Text> _upgradeAmountText;
  engine::Ref<engine::Image> _upgradeImage;
  engine::Ref<engine::Button> _upgradeButton;
  engine::Ref<NorvaneScreen> upgradeAdPopUpScreen;
  engine::Ref<NorvaneScreen> upgradePurchasePopUpScreen;
  engine::Ref<SoundPlayerSO> positiveClickSound;
  engine::Ref<SoundPlayerSO> genericClickSound;
  engine::Ref<engine::Button> downgradeButton;
  engine::Ref<engine::Animator> upgradeAnimator;

 protected:
  void ResourceUpdateOperations(int total) override;
  void OnPurchaseTypeResourceChanged() override;

 private:
  void RefreshButtons();
  void RefreshDowngradeButton();
  void RefreshAmountText();
  void ShowPurchaseLook(bool affordable);
  void OnUpgradePurchased();
  void GrantAdUpgrade();
  void EndAdMode();
  void OpenPurchasePopUpScreen();
  void OpenUpgradeAdPopUp();
  void DecoratePurchasePopUp(UpgradePurchasePopUp& popUp);
  void Fire(std::string_view trigger);
  void PlayClick(SoundPlayerSO* sound);
  [[nodiscard]] int NextPrice() const;

  bool isAdMode = false;
  std::string upgradeDescription;
  std::string rowName;
  std::vector<int> upgradePrices;
  int maxUpgradeLevel = 0;
  int upgradeLevel = 0;
  engine::Ref<UpgradePurchasePopUp> openPurchasePopUp;
  engine::Subscription adResultListener;
};

}  // namespace crag
