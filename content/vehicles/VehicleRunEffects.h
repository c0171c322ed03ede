#pragma once
// What a vehicle template shows and plays around a run beyond driving: its start, low-fuel and dry-tank sounds,
// the nitro flame at the exhaust, the fold the driver makes during a skip, the run end (special moves with the
// crash sound) and the check that ends the run of a vehicle fallen out of the world.

namespace engine {
class GameObject;
}

namespace crag {

struct VehicleBlueprint;
class carController;

void AddVehicleRunEffects(engine::GameObject& root, carController& car, const VehicleBlueprint& blueprint);

}  // namespace crag
