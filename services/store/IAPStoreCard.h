#pragma once
// One pack on the store screen: its title, picture, currency icon, badge, the store's price and the buy button.
// A card is set up again whenever the store initialises; its purchase listener is replaced, never doubled.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/store/IAPProductInfo.h"

namespace crag {

class IAPStoreCard : public engine::Behaviour {
 public:
  static constexpr std::string_view UnavailableText = "Unavailable";

  // False (one error line, the card hidden) when the card cannot show the product, e.g. a badge with no look.
  bool SetUpIAPButton(const IAPProductInfo& product, const std::string& price, bool active);
  // A product the store does not sell: the card shows it without a price and its button cannot be pressed.
  bool SetUpUnavailable(const IAPProductInfo& product);
  void MarkAsBought();
  [[nodiscard]] bool Initialized() const { return initialized; }
  [[nodiscard]] const std::string& ProductID() const { return _productID; }

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Text> _txtName;
  engine::Ref<engine::GameObject> _iconCoin;
  engine::Ref<engine::GameObject> _iconDiamond;
  engine::Ref<engine::Image> _imgMain;
  engine::Ref<engine::Text> _txtFlag;
  engine::Ref<engine::Image> _imgFlag;
  engine::Ref<engine::Text> _priceText;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Text> _boughtText;
  bool isNonConsumable = false;

 private:
  void OnProductPurchased(const std::string& productId);
  void HandleBuyClicked();

  std::string _productID;
  bool initialized = false;
  engine::Subscription purchased;
};

}  // namespace crag
