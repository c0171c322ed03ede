#pragma once
// The confirmation pop-up for buying a vehicle. The card that opens it passes what to show and its own purchase
// and close functions; the pop-up decides nothing about money. When the player cannot afford the vehicle it
// shows the disabled look and a way to the in-app store.
//
// One showing answers once: after its purchase or close, further taps (while its outro plays) do nothing until
// it is decorated again.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/screens/NorvaneScreen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace crag {

class CarPurchasePopUpScreen : public NorvaneScreen {
 public:
  using Callback = std::function<void()>;

  void DecorateScreen(Callback onPurchase, Callback onClose, bool canPurchase, int price, engine::GameObject* lockObject,
                      const std::string& name, const std::string& description);
  void PurchaseButton();
  void CloseScreen();
  void GetCoins();

  [[nodiscard]] bool IsAnswered() const { return answered; }

  // Designer data.
  engine::Ref<NorvaneScreen> iapShopScreen;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<engine::GameObject> purchaseAvailableObject;
  engine::Ref<engine::GameObject> purchaseDisabledObject;
  engine::Ref<engine::GameObject> getCoinsButton;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> descriptionText;

  Callback OnCarPurchased;
  engine::Ref<engine::GameObject> vehicleLock;
  Callback onClosed;

 private:
  bool answered = false;
};

}  // namespace crag
