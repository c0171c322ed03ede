/*
 * Registers the garage tabs' templates and supplies the data lists behind them. Stages and
 * boosters are loaded as configs, while the vehicle list is assembled in code on first use and
 * then kept in the asset database, so later calls get the same object.
 */
#include "content/garagetabs/GarageTabTemplates.h"

#include <memory>
#include <string>

#include "content/runscreens/RunScreenKit.h"
#include "content/vehicles/VehicleTemplates.h"
#include "engine/asset/AssetDatabase.h"
#include "framework/resources/BoosterResourceData.h"
#include "framework/resources/StageResourceData.h"
#include "framework/resources/VehicleResourceData.h"
#include "game/vehicle/VehicleList.h"

namespace crag {
namespace {

constexpr std::string_view VehiclesAsset = "garage_vehicles";
constexpr std::string_view StagesAsset = "stage_resources";
constexpr std::string_view BoostersAsset = "booster_resources";

}  // namespace

void GarageTabs::Register() {
  // The upgrade tab's template stands for the whole set: once it exists, none of the four is
  // registered again.
  if (engine::AssetDatabase::HasTemplate(Upgrade)) return;
  engine::AssetDatabase::RegisterTemplate(std::string(UpgradePurchasePopUp), BuildUpgradePurchasePopUp);
  engine::AssetDatabase::RegisterTemplate(std::string(Upgrade), BuildUpgradeTab);
  engine::AssetDatabase::RegisterTemplate(std::string(Stage), BuildStageTab);
  engine::AssetDatabase::RegisterTemplate(std::string(Booster), BuildBoosterTab);
}

NorvaneScreen* GarageTabs::Template(std::string_view name) { return runkit::TemplateOf(name); }

VehicleResourceData* GarageTabs::Vehicles() {
  if (auto* made = engine::AssetDatabase::FindConfig<VehicleResourceData>(VehiclesAsset)) return made;
  auto vehicles = std::make_unique<VehicleResourceData>();
  // Without a vehicle list the result is empty, and that empty result is kept as well.
  if (const auto* list = engine::AssetDatabase::LoadConfig<VehicleList>("vehicle_list")) {
    for (const std::string& name : list->vehicles) {
      VehicleResourceVO vehicle;
      vehicle._resourceName = name;
      vehicle.vehicleTemplate = name;
      for (const VehicleBlueprint& blueprint : VehicleBlueprints()) {
        // A name that matches no blueprint keeps its entry, with the upgrade data left at its
        // default.
        if (blueprint.templateName == name) vehicle._upgradeResourceData = blueprint.upgradesAsset;
      }
      vehicles->_vehicleConfigs.push_back(std::move(vehicle));
    }
  }
  // Ownership moves to the database; callers hold a plain pointer they must not delete.
  return engine::AssetDatabase::AddConfig(VehiclesAsset, std::move(vehicles));
}

StageResourceData* GarageTabs::Stages() { return engine::AssetDatabase::LoadConfig<StageResourceData>(StagesAsset); }

BoosterResourceData* GarageTabs::Boosters() {
  return engine::AssetDatabase::LoadConfig<BoosterResourceData>(BoostersAsset);
}

}  // namespace crag
