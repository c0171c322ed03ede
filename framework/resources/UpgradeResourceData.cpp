#include "framework/resources/UpgradeResourceData.h"

namespace crag {

void UpgradeResourceData::PrefixRowNames() {
  if (_carID.empty()) return;
  for (UpgradeResourceVO& row : _upgradeConfigs) {
    if (row._resourceName.find(_carID) == std::string::npos) row._resourceName = _carID + row._resourceName;
  }
}

void from_json(const nlohmann::json& json, UpgradeResourceData& asset) {
  asset._carID = json.value("_carID", asset._carID);
  asset._upgradeConfigs = json.value("_upgradeConfigs", asset._upgradeConfigs);
  asset.sheetID = json.value("sheetID", asset.sheetID);
  asset.pageID = json.value("pageID", asset.pageID);
  // The rows' keys carry the vehicle's id from the moment the asset exists, so the vehicle that reads its levels
  // and the garage that buys them can never build the keys from different names.
  asset.PrefixRowNames();
}

}  // namespace crag
