/*
 * Copies the caller's data into the widgets and keeps its two functions, which the button handlers
 * then run. DecorateScreen sets both the shown and the hidden parts on each call, so a repeat call
 * leaves nothing of the earlier look behind.
 */
#include "menus/garage/UpgradePurchasePopUp.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/ScreenManager.h"

namespace crag {

void UpgradePurchasePopUp::DecorateScreen(Callback onPurchase, Callback onClose, bool canPurchase, int price,
                                          const std::string& upgradeName, const std::string& description,
                                          bool isMaxed) {
  onClosed = std::move(onClose);
  if (nameText) nameText->SetText(upgradeName);
  if (descriptionText) descriptionText->SetText(description);
  onPurchased = std::move(onPurchase);
  if (priceText) priceText->SetText(std::to_string(price));
  if (purchaseButton) purchaseButton->gameObject()->SetActive(!isMaxed);
  if (purchaseAvailableObject) purchaseAvailableObject->SetActive(canPurchase);
  // True only for an upgrade that can still be raised but not paid for: canPurchase false with
  // isMaxed false gives true, while a maxed row gives false whatever canPurchase is.
  const bool disabledLook = !canPurchase && !isMaxed;
  if (purchaseDisabledObject) purchaseDisabledObject->SetActive(disabledLook);
  if (getCoinsButton) getCoinsButton->SetActive(disabledLook);
  if (purchaseButton) purchaseButton->SetInteractable(canPurchase);
  if (maxObject) maxObject->SetActive(isMaxed);
}

void UpgradePurchasePopUp::PurchaseButton() {
  // Copies: the close function unloads this screen, and the purchase may decorate it again.
  const Callback purchase = onPurchased;
  const Callback close = onClosed;
  if (purchase) purchase();
  if (close) close();
}

void UpgradePurchasePopUp::CloseScreen() {
  // Copied as in PurchaseButton: the function object has to outlive its own call even if that call
  // replaces onClosed.
  const Callback close = onClosed;
  if (close) close();
}

void UpgradePurchasePopUp::GetCoins() {
  ScreenManager* screens = ScreenManager::Instance();
  if (screens && iapShopScreen) screens->LoadScreen(iapShopScreen.get(), true, false, 0.f);
}

}  // namespace crag
