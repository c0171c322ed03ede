#pragma once
// The game's vehicles as templates: a light two-wheeler, a jeep, a six-wheeled truck and a low fast racer, each
// with its statistics in assets/config/car_<name>.json and its upgrade rows in upgrades_<name>.json.

#include <span>
#include <string_view>

#include "content/vehicles/VehicleBlueprint.h"

namespace crag {

inline constexpr std::string_view BikeTemplate = "Vehicle_Bike";
inline constexpr std::string_view JeepTemplate = "Vehicle_Jeep";
inline constexpr std::string_view TruckTemplate = "Vehicle_Truck";
inline constexpr std::string_view RacerTemplate = "Vehicle_Racer";
// The vehicle a new player starts with.
inline constexpr std::string_view DefaultVehicleTemplate = JeepTemplate;

// The blueprints, in garage order.
[[nodiscard]] std::span<const VehicleBlueprint> VehicleBlueprints();
// Registers one template per blueprint with the asset database.
void RegisterVehicleTemplates();

}  // namespace crag
