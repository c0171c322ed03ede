/*
 * Runs one upgrade row: it loads the row's levels and prices, picks the button look, and handles
 * buying, reapplying, lowering and the free upgrade by ad. upgradeLevel mirrors the purchased
 * level, while GetResource gives the applied level; comparing the two decides both what the button
 * shows and what a tap does. The coin and ad paths meet in OnUpgradePurchased, which raises the
 * purchased level, moves the price on and tells the listeners. A change to either level or to
 * isAdMode needs a RefreshButtons call afterwards, since resource updates redraw only the amount
 * text.
 */
#include "menus/garage/UpgradeOnUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "menus/garage/ButtonActivator.h"
#include "menus/garage/GarageEventHelper.h"
#include "menus/garage/GaragePrices.h"
#include "menus/garage/UpgradePopUpController.h"
#include "menus/garage/UpgradePurchasePopUp.h"
#include "services/ads/CragAdController.h"
#include "services/analytics/AnalyticsLogger.h"
#include "services/network/NetworkController.h"

namespace crag {
namespace {

void Show(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Without a resource manager the level is read straight from the save, with 0 for a row that was
// never bought.
int StoredPurchasedLevel(const NorvaneResourceVO& row) {
  const NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
  return resources ? resources->GetResource(row.ResourceKeyUpgradedNumber())
                   : SaveLoadController::GetInt(row.ResourceKeyUpgradedNumber(), 0);
}

}  // namespace

void UpgradeOnUI::SetUpgradeData(const UpgradeResourceVO& entry) {
  config = entry;
  rowName = entry.nameOnUI;
  if (_upgradeText) _upgradeText->SetText(entry.nameOnUI);
  upgradeDescription = entry.description;
  upgradePrices = entry._resourcePrices;
  if (_upgradeButton) _upgradeButton->gameObject()->SetName(rowName + "UpgradeButton");
  if (downgradeButton) downgradeButton->gameObject()->SetName(rowName + "DowngradeButton");
  maxUpgradeLevel = entry._maxNumber;
  // A stored level past the maximum (an older save, a shorter row) counts as the maximum.
  upgradeLevel = std::clamp(StoredPurchasedLevel(entry), 0, std::max(maxUpgradeLevel, 0));
  // At the maximum there is no next price to look up, so the entry's own price stays in the
  // config.
  if (upgradeLevel < maxUpgradeLevel) config._resourcePrice = NextPrice();
  // Another vehicle's row: the free-upgrade offer belonged to the previous row, the screen decides anew.
  isAdMode = false;
  adResultListener.reset();
  RefreshButtons();
  RefreshAmountText();
  OnPurchaseTypeResourceChanged();
}

// The purchased level serves as the index into the price list: with one level bought, index 1 is
// requested, whatever level is applied.
int UpgradeOnUI::NextPrice() const { return GaragePrices::PriceAt(upgradePrices, upgradeLevel); }

// A row at its maximum gets no offer, since there would be no level left to grant.
void UpgradeOnUI::SetAdMode() {
  if (isAdMode || upgradeLevel >= maxUpgradeLevel) return;
  isAdMode = true;
  RefreshButtons();
}

void UpgradeOnUI::CancelAdMode() {
  if (!isAdMode) return;
  isAdMode = false;
  RefreshButtons();
}

// Hides all four looks first so that one remains. With a maximum of 5: purchased 3 and applied 2
// shows plus, 3 and 3 shows purchase, 5 and 5 shows maximum. Purchased 5 and applied 4 shows plus,
// because the unapplied level is tested before the maximum. Ad mode overrides them all and returns
// before the downgrade button is touched.
void UpgradeOnUI::RefreshButtons() {
  Show(purchaseButton ? purchaseButton->gameObject() : nullptr, false);
  Show(plusButton.get(), false);
  Show(freeAdButton.get(), false);
  Show(maxButton.get(), false);
  if (isAdMode) {
    Show(freeAdButton.get(), true);
    return;
  }
  const int applied = GetResource();
  if (applied < upgradeLevel) {
    Show(plusButton.get(), true);
  } else if (upgradeLevel >= maxUpgradeLevel) {
    Show(maxButton.get(), true);
  } else {
    Show(purchaseButton ? purchaseButton->gameObject() : nullptr, true);
    if (_upgradePriceText) _upgradePriceText->SetText(std::to_string(NextPrice()));
    ShowPurchaseLook(CheckPurchasable());
  }
  RefreshDowngradeButton();
}

void UpgradeOnUI::ShowPurchaseLook(bool affordable) {
  ButtonActivator* activator = _upgradeButton ? _upgradeButton->GetComponentInChildren<ButtonActivator>(true) : nullptr;
  if (activator) activator->SetButtonContents(affordable);
}

void UpgradeOnUI::RefreshDowngradeButton() {
  if (downgradeButton) downgradeButton->gameObject()->SetActive(GetResource() != 0);
}

void UpgradeOnUI::RefreshAmountText() {
  if (_upgradeAmountText) {
    _upgradeAmountText->SetText(std::to_string(GetResource()) + "/" + std::to_string(maxUpgradeLevel));
  }
}

// The passed total is not needed because the text reads the applied level itself. Code that
// changes the level redraws the buttons on its own.
void UpgradeOnUI::ResourceUpdateOperations(int /*total*/) { RefreshAmountText(); }

void UpgradeOnUI::OnPurchaseTypeResourceChanged() {
  ShowPurchaseLook(CheckPurchasable());
  // A pop-up that is still open is decorated again, so its price and affordability follow the new
  // balance.
  if (UpgradePurchasePopUp* popUp = openPurchasePopUp.get()) DecoratePurchasePopUp(*popUp);
  RefreshDowngradeButton();
}

void UpgradeOnUI::DecoratePurchasePopUp(UpgradePurchasePopUp& popUp) {
  popUp.DecorateScreen([this] { PurchaseWithCoins(); }, [this] { ClosePurchasePopUp(); }, CheckPurchasable(),
                       config._resourcePrice, rowName, upgradeDescription, upgradeLevel >= maxUpgradeLevel);
}

// Tests the same conditions in the same order as RefreshButtons, so a tap does what the visible
// look offers; the two must be changed together. At the maximum the pop-up still opens, and is
// told that no level is left.
void UpgradeOnUI::UpgradeButton() {
  if (isAdMode) {
    RefreshButtons();
    OpenUpgradeAdPopUp();
    PlayClick(genericClickSound.get());
  } else if (GetResource() < upgradeLevel) {
    UpdateResource(1);  // a bought level taken back into use, free
    RefreshButtons();
    PlayClick(positiveClickSound.get());
    Fire(PurchaseTrigger);
  } else {
    OpenPurchasePopUpScreen();
    PlayClick(positiveClickSound.get());
  }
}

void UpgradeOnUI::DowngradeButton() {
  if (GetResource() >= 1) {
    // Lowers only the applied level. upgradeLevel stays, so the redraw shows plus and the level
    // can be taken back without paying.
    UpdateResource(-1);
    RefreshButtons();
  }
  RefreshDowngradeButton();
  Fire(DowngradeTrigger);
}

void UpgradeOnUI::OpenPurchasePopUpScreen() {
  ScreenManager* screens = ScreenManager::Instance();
  NorvaneScreen* loaded = screens && upgradePurchasePopUpScreen
                              ? screens->LoadScreen(upgradePurchasePopUpScreen.get(), true, false, 0.f)
                              : nullptr;
  UpgradePurchasePopUp* popUp = loaded ? loaded->GetComponent<UpgradePurchasePopUp>() : nullptr;
  // Assigned before the null test, so a failed load also clears the reference to an earlier
  // pop-up.
  openPurchasePopUp = popUp;
  if (!popUp) {
    engine::Log::Warning("Upgrade '{}': the purchase pop-up is not available", config._resourceName);
    return;
  }
  DecoratePurchasePopUp(*popUp);
}

// This pop-up offers both ways to the next level: watching an ad, or paying coins through the same
// PurchaseWithCoins as the purchase pop-up.
void UpgradeOnUI::OpenUpgradeAdPopUp() {
  ScreenManager* screens = ScreenManager::Instance();
  NorvaneScreen* loaded =
      screens && upgradeAdPopUpScreen ? screens->LoadScreen(upgradeAdPopUpScreen.get(), true, false, 0.f) : nullptr;
  UpgradePopUpController* popUp = loaded ? loaded->GetComponent<UpgradePopUpController>() : nullptr;
  if (!popUp) {
    engine::Log::Warning("Upgrade '{}': the upgrade ad pop-up is not available", config._resourceName);
    return;
  }
  popUp->SetUpgradePopUpData(_upgradeImage ? _upgradeImage->sprite() : nullptr, rowName,
                             _upgradePriceText ? _upgradePriceText->text() : std::string(),
                             [this] { OnWatchAdClicked(); }, [this] { PurchaseWithCoins(); });
}

void UpgradeOnUI::ClosePurchasePopUp() {
  // Forgotten before unloading, so a resource change during the unload does not decorate a pop-up
  // that is going away.
  openPurchasePopUp = nullptr;
  if (ScreenManager* screens = ScreenManager::Instance(); screens && upgradePurchasePopUpScreen) {
    screens->UnloadScreen(upgradePurchasePopUpScreen.get(), false);
  }
}

void UpgradeOnUI::PurchaseWithCoins() {
  // Cleared before paying, so a resource change raised by the payment finds no pop-up to decorate.
  openPurchasePopUp = nullptr;
  isAdMode = false;
  if (upgradeLevel >= maxUpgradeLevel) return;
  // Kept from before the purchase because OnUpgradePurchased replaces the config price with that
  // of the next level. If this level costs 100 and the next 250, the event must report 100.
  const int paid = config._resourcePrice;
  if (!Purchase()) return;  // not affordable: nothing taken, nothing granted
  OnUpgradePurchased();
  RefreshButtons();
  if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) {
    analytics->BuyUpgrade(config._resourceName, "Coin", static_cast<float>(paid));
  }
}

// Shared by the coin and ad paths. It raises the purchased level in memory and in storage by one
// each, so the two stay in step; payment and the maximum must have been checked by the caller.
void UpgradeOnUI::OnUpgradePurchased() {
  ++upgradeLevel;
  if (NorvaneResourceManager* resources = NorvaneResourceManager::Instance()) {
    resources->SaveResource(config.ResourceKeyUpgradedNumber(), 1);
  }
  // After the last level there is no next price, so the config and the label keep the old one.
  if (upgradeLevel < maxUpgradeLevel) {
    config._resourcePrice = NextPrice();
    if (_upgradePriceText) _upgradePriceText->SetText(std::to_string(config._resourcePrice));
  }
  OnPurchaseTypeResourceChanged();
  // The listeners are moved out before they are called, so one that subscribes again during the
  // call lands in the fresh event and waits for the next purchase. The explicit reset is needed
  // because a moved-from object need not be empty.
  engine::Event<> listeners = std::move(OnPurchaseUpgrade);  // told once; a listener may subscribe again
  OnPurchaseUpgrade = engine::Event<>();
  listeners.Invoke();
  RefreshButtons();
  GarageEventHelper::CarUpgraded().Invoke();
  // Remembers how many fails had been counted when this upgrade was bought.
  SaveLoadController::SetInt(CustomSaveParameters::LatestFailCountWhereUpgradeWasPurchased,
                             SaveLoadController::GetInt(CustomSaveParameters::FailCount, 0));
  RefreshDowngradeButton();
  Fire(PurchaseTrigger);
}

void UpgradeOnUI::OnWatchAdClicked() {
  // Being offline withdraws the offer altogether, and the row returns to its normal look.
  if (!NetworkController::IsOnline()) {
    EndAdMode();
    return;
  }
  RefreshButtons();
  CragAdController* ads = CragAdController::Instance();
  if (!ads) return;
  ads->ShowRewarded(false);
  if (!ads->IsRewardedAvailable()) return;  // nothing to wait for; the free-ad look stays
  adResultListener = ads->OnRewardedAdResultChanged.Subscribe([this](AdResult r) { OnRewardedAdResult(r); }, Key());
}

void UpgradeOnUI::OnRewardedAdResult(AdResult result) {
  switch (result) {
    case AdResult::FailedToLoad:
    case AdResult::FailedToShow:
      EndAdMode();
      break;
    case AdResult::Rewarded:
      GrantAdUpgrade();
      break;
    // A skipped ad grants nothing but leaves ad mode on, so the offer remains open.
    case AdResult::Skipped:
      break;
    default:
      engine::Log::Info("AdResult is not handled");
      break;
  }
}

void UpgradeOnUI::GrantAdUpgrade() {
  if (!isAdMode || upgradeLevel >= maxUpgradeLevel) {
    // Only an offer still open on a row below its maximum pays out; a late or repeated result grants nothing.
    EndAdMode();
    return;
  }
  OnUpgradePurchased();
  // This path does not go through Purchase, so the applied level is raised here. With purchased 4
  // and applied 3 the grant gives 5 and 4, and the row then shows plus.
  UpdateResource(1);
  // Comes after both levels have changed, so its redraw shows the final state.
  EndAdMode();
  if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) {
    analytics->MainMenuRewardedSeen("Upgrade");
    analytics->BuyUpgrade(config._resourceName, "Ad", 1.f);
  }
}

void UpgradeOnUI::EndAdMode() {
  adResultListener.reset();
  // Must be cleared before the redraw, which would otherwise show the free-ad look again.
  isAdMode = false;
  RefreshButtons();
}

void UpgradeOnUI::Fire(std::string_view trigger) {
  if (upgradeAnimator) upgradeAnimator->SetTrigger(trigger);
}

void UpgradeOnUI::PlayClick(SoundPlayerSO* sound) {
  if (AudioController* audio = AudioController::Instance(); audio && sound) audio->PlaySfx(sound);
}

void UpgradeOnUI::OnDisable() {
  NorvaneResource::OnDisable();
  // Listeners still waiting for a purchase are dropped when the row is disabled, so they are not
  // told about a purchase made after it is shown again.
  OnPurchaseUpgrade = engine::Event<>();
}

}  // namespace crag
