/*
 * Loads a currency description from JSON; an absent member keeps the value the asset already has.
 */
#include "framework/resources/CurrencyResourceData.h"

namespace crag {

void from_json(const nlohmann::json& json, CurrencyResourceData& asset) {
  asset.resourceType = json.value("resourceType", asset.resourceType);
  asset.resourceData = json.value("resourceData", asset.resourceData);
}

}  // namespace crag
