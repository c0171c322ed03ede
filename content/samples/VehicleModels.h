#pragma once
// The four model templates of the strategy sample, "Car", "Drone", "Hovercraft" and "Ship": a few boxes,
// wedges and cylinders each, facing +z, in one bold colour per kind.

namespace crag::samples {

void RegisterVehicleModels();

}  // namespace crag::samples
