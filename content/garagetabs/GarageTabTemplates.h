#pragma once
// The garage's stage, upgrade and booster tabs as code-made screen templates, found by name by the garage main
// menu, plus the coin purchase pop-up the upgrade cards open. Solid light cards over the showroom.
//
//   StageScreen                 sort order 2: the stage list ("PreviousStageButton", "NextStageButton",
//                               "CloseStageButton", each card's "BuyStage<n>Button")
//   UpgradeScreen               sort order 2: the selected vehicle's upgrade rows ("CloseUpgradeButton", each
//                               card's "<row>UpgradeButton" and "<row>DowngradeButton", e.g. "EngineUpgradeButton")
//   BoosterScreen               sort order 2: the boosters ("BuyBoosterButton", "WatchAdBoosterButton",
//                               "CloseBoosterButton", each card's "<id>BoosterCardButton")
//   UpgradePurchasePopUpScreen  sort order 3: buy the next level ("ConfirmUpgradeButton", "GetCoinsButton",
//                               "CloseUpgradePopUpButton")

#include <string_view>

namespace engine {
class GameObject;
}

namespace crag {

class BoosterResourceData;
class NorvaneScreen;
class StageResourceData;
class VehicleResourceData;

struct GarageTabs {
  static constexpr std::string_view Stage = "StageScreen";
  static constexpr std::string_view Upgrade = "UpgradeScreen";
  static constexpr std::string_view Booster = "BoosterScreen";
  static constexpr std::string_view UpgradePurchasePopUp = "UpgradePurchasePopUpScreen";
  static constexpr int TabOrder = 2;
  static constexpr int PopUpOrder = 3;

  // Registers the templates once; later calls do nothing.
  static void Register();
  [[nodiscard]] static NorvaneScreen* Template(std::string_view name);

  // The garage's lists: the vehicles in vehicle-list order with their upgrade rows, the stages and the boosters.
  [[nodiscard]] static VehicleResourceData* Vehicles();
  [[nodiscard]] static StageResourceData* Stages();
  [[nodiscard]] static BoosterResourceData* Boosters();
};

void BuildUpgradeTab(engine::GameObject& root);
void BuildUpgradePurchasePopUp(engine::GameObject& root);
void BuildStageTab(engine::GameObject& root);
void BuildBoosterTab(engine::GameObject& root);

}  // namespace crag
