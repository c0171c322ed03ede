#pragma once
// The garage's two pop-ups as code-made templates, solid light cards that pop in with a small overshoot:
//
//   CarPurchasePopUpScreen  sort order 6: a vehicle's name, description and price on a card at the right of the
//                           screen (the showroom's close-up frames the vehicle at the left); "ConfirmPurchaseButton"
//                           buys, "CancelPurchaseButton" closes, and "GetCoinsButton" (shown when the player cannot
//                           afford the vehicle) opens the in-app store.
//   UpgradePopUpScreen      sort order 6: one upgrade's picture, name and price; "UpgradeWatchAdButton",
//                           "UpgradePurchaseButton" and "UpgradeCloseButton".

#include <string_view>

namespace crag {

class NorvaneScreen;

struct GaragePopUps {
  static constexpr std::string_view CarPurchase = "CarPurchasePopUpScreen";
  static constexpr std::string_view UpgradePurchase = "UpgradePopUpScreen";
  static constexpr std::string_view InAppStore = "InAppPurchaseScreen";
  static constexpr int SortOrder = 6;

  // Registers both templates once; later calls do nothing.
  static void Register();
  [[nodiscard]] static NorvaneScreen* Template(std::string_view name);
};

}  // namespace crag
