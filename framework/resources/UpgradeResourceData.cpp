#include "framework/resources/UpgradeResourceData.h"

namespace crag {

void from_json(const nlohmann::json& json, UpgradeResourceData& asset) {
  asset._carID = json.value("_carID", asset._carID);
  asset._upgradeConfigs = json.value("_upgradeConfigs", asset._upgradeConfigs);
  asset.sheetID = json.value("sheetID", asset.sheetID);
  asset.pageID = json.value("pageID", asset.pageID);
}

}  // namespace crag
