/*
 * Shows one pack and starts its purchase when the button is pressed. The manager fills the card
 * through SetUpIAPButton or SetUpUnavailable, which store the product id that both the buy click
 * and the purchase event rely on. While enabled, the card listens for completed purchases and
 * marks itself as bought when its own non-consumable pack is granted.
 */
#include "services/store/IAPStoreCard.h"

#include <exception>

#include <fmt/format.h>

#include "devtools/logging/Debug.h"
#include "services/store/IAPManager.h"
#include "services/store/SOIAPProductsDatabase.h"

namespace crag {

bool IAPStoreCard::SetUpIAPButton(const IAPProductInfo& product, const std::string& price, bool active) {
  // A card can be filled again; without this the old listener would stay and one press would start
  // two purchases.
  if (initialized && _button) _button->onClick.RemoveAllListeners();
  _productID = product.ID;
  try {
    if (_txtName) _txtName->SetText(product.Title);
    if (_imgMain) _imgMain->SetSprite(product.MainSprite);
    if (product._resourceType == ResourceType::Coin) {
      if (_iconCoin) _iconCoin->SetActive(true);
    } else if (product._resourceType == ResourceType::Diamond) {
      if (_iconDiamond) _iconDiamond->SetActive(true);
    } else {
      if (_iconCoin) _iconCoin->SetActive(false);
      if (_iconDiamond) _iconDiamond->SetActive(false);
    }
    const bool flagged = product.FlagType != ProductFlagType::None;
    if (_imgFlag) _imgFlag->gameObject()->SetActive(flagged);
    if (flagged) {
      const FlagInfo& flag = IAPProductInfoExtensions::ResolveFlagInfo(product);
      if (_txtFlag) _txtFlag->SetText(flag.text);
      if (_imgFlag && flag.sprite) _imgFlag->SetSprite(flag.sprite);  // no picture: the card's own badge stays
    }
    if (_priceText) _priceText->SetText(price);
    if (_button) {
      // Needed when the card is reused, since SetUpUnavailable may have switched the button off.
      _button->SetInteractable(true);
      _button->onClick.AddListener([this] { HandleBuyClicked(); });
    }
    initialized = true;
    isNonConsumable = product.Type == engine::ProductType::NonConsumable;
    gameObject()->SetActive(active);
    return true;
  } catch (const std::exception& error) {
    // The exception stops here and only this card is hidden, so the manager's loop goes on to the
    // remaining cards.
    devtools::Debug::LogError(fmt::format(
        "<size=18><color=red>Failed to initialize ''{0}''. Exception:</color></size> {1}", gameObject()->name(),
        error.what()));
    gameObject()->SetActive(false);
    return false;
  }
}

bool IAPStoreCard::SetUpUnavailable(const IAPProductInfo& product) {
  // Uses the normal set-up with a fixed text in place of the price, then takes away the buy
  // listener that set-up has just added. After a failed set-up the card stays hidden.
  if (!SetUpIAPButton(product, std::string(UnavailableText), true)) return false;
  if (_button) {
    _button->onClick.RemoveAllListeners();
    _button->SetInteractable(false);
  }
  return true;
}

void IAPStoreCard::MarkAsBought() {
  // Consumable packs can be bought again, so their button stays.
  if (!isNonConsumable) return;
  if (_button) _button->gameObject()->SetActive(false);
  if (_boughtText) _boughtText->gameObject()->SetActive(true);
}

void IAPStoreCard::OnEnable() {
  purchased = IAPManager::OnPurchaseCompleted().Subscribe([this](const std::string& id) { OnProductPurchased(id); },
                                                          Key());
}

void IAPStoreCard::OnDisable() { purchased.reset(); }

void IAPStoreCard::OnProductPurchased(const std::string& productId) {
  // The event reaches every subscribed card, so each one picks out its own product by id.
  if (productId == _productID) MarkAsBought();
}

void IAPStoreCard::HandleBuyClicked() { IAPManager::PurchaseProduct(_productID); }

}  // namespace crag
