/*
 * Loads the stage list from JSON; without the member, the current list stays.
 */
#include "framework/resources/StageResourceData.h"

namespace crag {

void from_json(const nlohmann::json& json, StageResourceData& asset) {
  asset._stageConfigs = json.value("_stageConfigs", asset._stageConfigs);
}

}  // namespace crag
