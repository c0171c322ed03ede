#pragma once
// The garage's screens as code-made templates, in the garage's look: solid light cards with dark text over the
// showroom, coins gold, diamonds cyan, locked things grey.
//
//   GarageScreen           sort order 1: the tab row, play, settings, store, daily reward, coin and diamond totals
//   VehicleScreen          sort order 2: tab 1, the vehicle carousel with its step, buy and select buttons
//   UnlockedBoosterScreen  sort order 7: "a tab has unlocked", opens the booster tab
//   UnlockedUpgradeScreen  sort order 7: the upgrade tab has unlocked, opens it
//   NewBoosterScreen       sort order 7: the picture of a booster just given, opens the booster tab
//   GeneralTextScreen      sort order 7: a title and a text with a continue button
//   CarPurchasePopUpScreen sort order 8: confirm buying a vehicle (only when no fuller pop-up is registered)
//
// The garage finds the other screens of its tab row and menu buttons by name; a screen not registered leaves one
// warning line and its button non-interactable.
//
// Buttons carry names scripted input can press: "PlayButton", "StageTabButton", "VehicleTabButton",
// "UpgradeTabButton", "BoosterTabButton", "SettingsButton", "InAppPurchaseButton", "DailyRewardButton";
// vehicle tab: "PreviousVehicleButton", "NextVehicleButton", "BuyVehicleButton", "SelectVehicleButton";
// notices: "NoticeGoButton", "NoticeCloseButton", "NewBoosterCloseButton", "NoticeContinueButton";
// purchase pop-up: "ConfirmPurchaseButton", "CancelPurchaseButton", "GetCoinsButton".

#include <array>
#include <string_view>

namespace crag {

class NorvaneScreen;

struct GarageScreens {
  static constexpr std::string_view Garage = "GarageScreen";
  static constexpr std::string_view Vehicle = "VehicleScreen";
  static constexpr std::string_view UnlockedBooster = "UnlockedBoosterScreen";
  static constexpr std::string_view UnlockedUpgrade = "UnlockedUpgradeScreen";
  static constexpr std::string_view NewBooster = "NewBoosterScreen";
  static constexpr std::string_view GeneralText = "GeneralTextScreen";
  static constexpr std::string_view CarPurchasePopUp = "CarPurchasePopUpScreen";
  // The garage's tab screens, in tab order.
  static constexpr std::array<std::string_view, 4> Tabs = {"StageScreen", "VehicleScreen", "UpgradeScreen",
                                                           "BoosterScreen"};
  static constexpr std::string_view Settings = "SettingsScreen";
  static constexpr std::string_view InAppPurchase = "InAppPurchaseScreen";
  static constexpr std::string_view DailyReward = "DailyRewardScreen";
  static constexpr std::string_view VehicleData = "vehicle_resource_data";  // the vehicle list asset

  // Registers the templates once; later calls do nothing. Register the other garage screens before the screen
  // manager loads the garage, so that it finds them.
  static void Register();
  [[nodiscard]] static NorvaneScreen* Template(std::string_view name);
  // The template of a screen the garage leads to, or null with one warning line when it is not registered.
  [[nodiscard]] static NorvaneScreen* Find(std::string_view name);
};

}  // namespace crag
