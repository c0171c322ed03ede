/*
 * Loads the booster list from JSON; without the member, the current list stays.
 */
#include "framework/resources/BoosterResourceData.h"

namespace crag {

void from_json(const nlohmann::json& json, BoosterResourceData& asset) {
  asset._boosterConfigs = json.value("_boosterConfigs", asset._boosterConfigs);
}

}  // namespace crag
