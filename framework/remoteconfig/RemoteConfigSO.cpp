/*
 * Fills the defaults asset from JSON; an absent member keeps its current value, a mistyped one
 * throws.
 */
#include "framework/remoteconfig/RemoteConfigSO.h"

namespace crag {

void from_json(const nlohmann::json& json, RemoteConfigSO& asset) {
  asset.sheetData = json.value("sheetData", asset.sheetData);
  asset.sheetID = json.value("sheetID", asset.sheetID);
  asset.pageID = json.value("pageID", asset.pageID);
}

}  // namespace crag
