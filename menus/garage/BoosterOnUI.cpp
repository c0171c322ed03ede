/*
 * Handles a booster card's selection, purchase and ad gift, and tells the screen through two
 * events. SelectBooster fills a BoosterSelectVO with handlers bound to this card and sends it;
 * calling those handlers later ends in OnPurchase or OnRewarded. SetBoosterData has to come first,
 * since the name, price and resource key are read from the stored config.
 */
#include "menus/garage/BoosterOnUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "services/analytics/AnalyticsLogger.h"

namespace crag {

void BoosterOnUI::SetBoosterData(const BoosterResourceVO& entry) {
  config = entry;
  boosterDescription = entry._resourceDescription;
  if (boosterButton) boosterButton->gameObject()->SetName(entry._resourceName + "BoosterCardButton");
  if (boosterAmountText) boosterAmountText->SetText(std::to_string(GetResource()));
  if (boosterNameText) boosterNameText->SetText(entry._resourceName);
}

void BoosterOnUI::SelectBooster() {
  if (selectedFrame) selectedFrame->SetActive(true);
  if (boosterButtonAnimator) {
    // DeselectBooster leaves this flag set, so it is cleared before the trigger fires.
    boosterButtonAnimator->SetBool(BackToNormalBool, false);
    boosterButtonAnimator->SetTrigger(SelectedTrigger);
  }
  // Set before the early return: a card selected while nobody listens still counts as selected,
  // and OnEnable selects it again.
  isSelected = true;
  if (OnBoosterSelected.ListenerCount() == 0) return;
  // Both handlers hold a plain pointer to this card, so they are valid only as long as it lives.
  selectVO.PurchaseHandler = [this] { return OnPurchase(); };
  selectVO.RewardHandler = [this](int amount) { OnRewarded(amount); };
  selectVO.Amount = GetResource();
  selectVO.Description = boosterDescription;
  selectVO.IsPurchasable = CheckPurchasable();
  selectVO.ButtonAnimator = boosterButtonAnimator;
  selectVO.Card = this;
  selectVO.Price = config._resourcePrice;
  OnBoosterSelected.Invoke(selectVO);
  if (OnButtonInteractableChanged.ListenerCount() > 0) OnButtonInteractableChanged.Invoke(CheckPurchasable());
}

void BoosterOnUI::DeselectBooster() {
  if (boosterButtonAnimator) boosterButtonAnimator->SetBool(BackToNormalBool, true);
  if (selectedFrame) selectedFrame->SetActive(false);
  isSelected = false;
}

bool BoosterOnUI::OnPurchase() {
  const bool bought = Purchase();
  // A refused purchase ends here, with no analytics event and no number animation.
  if (!bought) return false;
  if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) {
    analytics->BuyBooster(config._resourceName, "Diamond", static_cast<float>(config._resourcePrice));
  }
  if (numberFeedbackAnimator) numberFeedbackAnimator->SetTrigger(AnimateTrigger);
  return true;
}

void BoosterOnUI::OnRewarded(int amount) {
  if (NorvaneResourceManager* resources = NorvaneResourceManager::Instance()) {
    resources->SaveResource(config.ResourceKey(), amount);
  }
  if (AnalyticsLogger* analytics = AnalyticsLogger::Instance()) {
    analytics->BuyBooster(config._resourceName, "Ad", static_cast<float>(config._resourcePrice));
  }
}

void BoosterOnUI::OnEnable() {
  NorvaneResource::OnEnable();
  if (isSelected) {
    isSelected = false;
    // Selecting again replays the animation and sends a fresh amount and purchasable state, since
    // the old ones may be out of date after the card was hidden.
    SelectBooster();
  }
  OnPurchaseTypeResourceChanged();
}

void BoosterOnUI::ResourceUpdateOperations(int /*total*/) {
  if (boosterAmountText) boosterAmountText->SetText(std::to_string(GetResource()));
}

void BoosterOnUI::OnPurchaseTypeResourceChanged() {
  if (OnButtonInteractableChanged.ListenerCount() > 0) OnButtonInteractableChanged.Invoke(CheckPurchasable());
}

}  // namespace crag
