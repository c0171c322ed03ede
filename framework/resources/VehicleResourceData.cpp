/*
 * Reads the vehicle list from JSON; an absent key keeps the current list.
 */
#include "framework/resources/VehicleResourceData.h"

namespace crag {

void from_json(const nlohmann::json& json, VehicleResourceData& asset) {
  asset._vehicleConfigs = json.value("_vehicleConfigs", asset._vehicleConfigs);
}

}  // namespace crag
