#pragma once
// The confirmation an upgrade card opens to buy its next level for coins. It shows the row's name, description
// and price in one of three looks: buyable, not affordable (with a way to the coin store) or at the maximum (no
// purchase button). The card may decorate it again while it is shown, whenever the coins change. The pop-up never
// unloads its own screen: the card's close function does.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/NorvaneScreen.h"

namespace crag {


class UpgradePurchasePopUp : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  void DecorateScreen(Callback onPurchase, Callback onClose, bool canPurchase, int price,
                      const std::string& upgradeName, const std::string& description, bool isMaxed);
  void PurchaseButton();
  void CloseScreen();
  void GetCoins();

  // Designer data.
  engine::Ref<NorvaneScreen> iapShopScreen;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<engine::GameObject> purchaseAvailableObject;
  engine::Ref<engine::GameObject> purchaseDisabledObject;
  engine::Ref<engine::GameObject> maxObject;
  engine::Ref<engine::GameObject> getCoinsButton;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> descriptionText;

 private:
  Callback onClosed;
  Callback onPurchased;
};

}  // namespace crag
