#pragma once
// The flight of a collected pickup to the vehicle, shared by coins, diamonds and fuel canisters: a short hop up
// and ahead (a third of the flight), then on to a point above and beside the vehicle, read when the hop ends (two
// thirds), while the pickup's scale is punched and then shrunk to nothing. Velocities lead the targets by a tenth
// of a second, so the pickup meets the moving vehicle.
//
// The tweens' target is the pickup's transform, so a pickup destroyed in flight (its segment cleared) takes its
// flight with it and nothing arrives.

#include <functional>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace crag {

class carController;

class PickupFlight {
 public:
  struct Callbacks {
    std::function<void()> onArrive;   // when the second stage ends
    std::function<void()> onShrunk;   // when the shrink ends (may be empty)
  };

  static void Launch(engine::Transform& pickup, const carController& car, float flyDuration, Callbacks callbacks);

  // The first stage's end: ahead of and above where the pickup was, level with the vehicle plus 3.
  [[nodiscard]] static engine::Vector3 HopTarget(engine::Vector3 pickup, float vehicleY, engine::Vector3 velocity);
  // The second stage's end: 3 up and 3 to the side of the vehicle.
  [[nodiscard]] static engine::Vector3 ArrivalTarget(engine::Vector3 vehicle, engine::Vector3 vehicleUp,
                                                     engine::Vector3 pickupRight, engine::Vector3 velocity);
};

}  // namespace crag
