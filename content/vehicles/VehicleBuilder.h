#pragma once
// Assembles a vehicle template from its blueprint: the body (rigid body, colliders, statistics, upgrades, physics
// step, lean torque, body wrapper, gravity, fuel tank), its low-poly parts, the driver, the pickup sensor, the
// exhaust and the wheels, each a rigid body on a configurable joint with its wheel controller and gravity; then
// what the vehicle shows and plays around a run (VehicleRunEffects).

#include <string_view>

#include "content/vehicles/VehicleBlueprint.h"

namespace engine {
class GameObject;
}

namespace crag {

// The layer every part of a vehicle is on, so wheel scans and other queries can leave the vehicle out. Named
// "Vehicle" (layer 8) the first time it is asked for.
[[nodiscard]] int VehicleLayer();

void BuildVehicle(engine::GameObject& root, const VehicleBlueprint& blueprint);

}  // namespace crag
