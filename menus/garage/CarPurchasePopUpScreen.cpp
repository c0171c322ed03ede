/*
 * Fills the pop-up from the opener's values and hands the player's answer back through the two
 * stored callbacks. DecorateScreen must run before each showing, since it clears the flag that
 * PurchaseButton and CloseScreen test. A purchase also goes through CloseScreen, so the opener
 * gets the purchase callback first and the close callback after it.
 */
#include "menus/garage/CarPurchasePopUpScreen.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/ScreenManager.h"
#include "menus/garage/GarageObjectHelper.h"

namespace crag {

void CarPurchasePopUpScreen::DecorateScreen(Callback onPurchase, Callback onClose, bool canPurchase, int price,
                                            engine::GameObject* lockObject, const std::string& name,
                                            const std::string& description) {
  onClosed = std::move(onClose);
  OnCarPurchased = std::move(onPurchase);
  vehicleLock = lockObject;
  answered = false;
  if (nameText) nameText->SetText(name);
  if (descriptionText) descriptionText->SetText(description);
  if (priceText) priceText->SetText(std::to_string(price));
  if (purchaseAvailableObject) purchaseAvailableObject->SetActive(canPurchase);
  if (purchaseDisabledObject) purchaseDisabledObject->SetActive(!canPurchase);
  if (getCoinsButton) getCoinsButton->SetActive(!canPurchase);
  if (purchaseButton) purchaseButton->SetInteractable(canPurchase);
}

void CarPurchasePopUpScreen::PurchaseButton() {
  if (answered) return;
  if (OnCarPurchased) OnCarPurchased();
  CloseScreen();
}

void CarPurchasePopUpScreen::CloseScreen() {
  if (answered) return;
  // Set before the calls below, so a close re-entered from one of them returns at once and
  // onClosed is not run twice.
  answered = true;
  if (GarageObjectHelper* showroom = GarageObjectHelper::Instance()) showroom->SetGarageTarget();
  if (ScreenManager* screens = ScreenManager::Instance()) screens->UnloadScreen(this, false);
  if (onClosed) onClosed();
}

// Leaves the answered flag alone, so the pop-up can still be answered after the store was opened.
void CarPurchasePopUpScreen::GetCoins() {
  ScreenManager* screens = ScreenManager::Instance();
  if (screens && iapShopScreen) screens->LoadScreen(iapShopScreen.get(), true, false, 0.f);
}

}  // namespace crag
