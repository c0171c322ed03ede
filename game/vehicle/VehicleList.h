#pragma once
// Every vehicle template the player can drive, in garage order: the index is the garage's vehicle index.
// Asset file (assets/config/vehicle_list.json): { "vehicles": ["Vehicle_Jeep", "Vehicle_Bike", ...] }, each entry
// the name of a template registered with the asset database.

#include <string>
#include <vector>

#include "engine/asset/ScriptableObject.h"
#include "engine/io/Json.h"

namespace engine {
class GameObject;
}

namespace crag {

class VehicleList : public engine::ScriptableObject {
 public:
  // The template at `index`, clamped to the list (below 0 the first, past the end the last); null when the list
  // is empty or the named template does not exist.
  [[nodiscard]] engine::GameObject* GetVehicle(int index) const;
  [[nodiscard]] int Count() const { return static_cast<int>(vehicles.size()); }

  std::vector<std::string> vehicles;
};

void from_json(const engine::Json& json, VehicleList& list);

}  // namespace crag
