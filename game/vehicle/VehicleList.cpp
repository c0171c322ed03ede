/*
 * Resolves a garage index to a vehicle template by name.
 */
#include "game/vehicle/VehicleList.h"

#include <algorithm>

#include "engine/asset/AssetDatabase.h"

namespace crag {

engine::GameObject* VehicleList::GetVehicle(int index) const {
  // An empty list would make the upper bound -1, below the lower bound, which std::clamp does not
  // allow.
  if (vehicles.empty()) return nullptr;
  const int clamped = std::clamp(index, 0, Count() - 1);
  return engine::AssetDatabase::GetTemplate(vehicles[static_cast<std::size_t>(clamped)]);
}

void from_json(const engine::Json& json, VehicleList& list) {
  list.vehicles = json.value("vehicles", std::vector<std::string>{});
}

}  // namespace crag
