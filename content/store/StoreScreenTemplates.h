#pragma once
// The in-app store and the cross-promotion screens as code-made templates, in the garage's look: solid light
// cards over a dimmed garage, coins gold, diamonds cyan, green buy buttons.
//
//   InAppPurchaseScreen   sort order 6: "SHOP" with the coin and diamond counters, one card per catalogue pack
//                         (title, picture, currency icon, badge, the store's price on the buy button), a close
//                         button, and the wait overlay while a purchase is open. The garage opens it by name.
//   InAppPurchaseCard     one pack's card, copied by the store for every product
//   CrossPromotionScreen  sort order 7: the cross-promotion driver with its icon button (the current icon ad,
//                         shown once its icon has arrived) and "MORE GAMES", which asks for the panel: the
//                         advertised game's title and picture with "PLAY NOW" and a close button
//
// Buttons carry names scripted input can press: "CloseInAppPurchaseButton", "BuyPackButton" (on each card),
// "CrossPromotionIconButton", "MoreGamesButton", "CrossPromotionConfirmButton", "CrossPromotionCloseButton".

#include <string_view>

namespace crag {

struct StoreScreens {
  static constexpr std::string_view InAppPurchase = "InAppPurchaseScreen";
  static constexpr std::string_view Card = "InAppPurchaseCard";
  static constexpr std::string_view CrossPromotion = "CrossPromotionScreen";
  static constexpr int InAppPurchaseOrder = 6;
  static constexpr int CrossPromotionOrder = 7;

  // Registers the templates once; later calls do nothing.
  static void Register();
};

}  // namespace crag
