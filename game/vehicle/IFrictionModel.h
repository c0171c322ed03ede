#pragma once

#include "game/vehicle/Friction.h"

namespace crag {

// What a tyre model gets for one substep.
struct FrictionInput {
  float dt = 0.f;
  float radius = 0.5f;
  float inertia = 1.f;
  float effectiveMass = 250.f;  // the vehicle mass this tyre pushes
  float normalForce = 0.f;      // N
  float motorTorque = 0.f;
  float brakeTorque = 0.f;
  bool hasContact = false;
};

// Turns a substep's contact speeds (forward.speed, side.speed), torques and load into tyre forces
// (forward.force, side.force, slips) and the wheel's new spin, which it updates in place.
class IFrictionModel {
 public:
  virtual ~IFrictionModel() = default;
  virtual void Step(const FrictionInput& input, float& angularVelocity, Friction& forward, Friction& side) const = 0;
};

}  // namespace crag
