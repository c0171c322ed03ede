/*
 * Converts a vehicle record to and from JSON and turns its stored asset name into the upgrade
 * data. The record keeps just the name, so the asset is looked up on each UpgradeData call.
 */
#include "framework/resources/VehicleResourceVO.h"

#include "engine/asset/AssetDatabase.h"
#include "framework/resources/UpgradeResourceData.h"

namespace crag {

UpgradeResourceData* VehicleResourceVO::UpgradeData() const {
  // Tested before the lookup, so a vehicle without upgrades costs no load; callers must handle
  // null.
  if (_upgradeResourceData.empty()) return nullptr;
  return engine::AssetDatabase::LoadConfig<UpgradeResourceData>(_upgradeResourceData);
}

void to_json(nlohmann::json& json, const VehicleResourceVO& record) {
  to_json(json, static_cast<const NorvaneResourceVO&>(record));
  json["vehicleTemplate"] = record.vehicleTemplate;
  json["_upgradeResourceData"] = record._upgradeResourceData;
  json["description"] = record.description;
}

void from_json(const nlohmann::json& json, VehicleResourceVO& record) {
  from_json(json, static_cast<NorvaneResourceVO&>(record));
  // An absent key leaves the field as it was.
  record.vehicleTemplate = json.value("vehicleTemplate", record.vehicleTemplate);
  record._upgradeResourceData = json.value("_upgradeResourceData", record._upgradeResourceData);
  record.description = json.value("description", record.description);
}

}  // namespace crag
