#pragma once

namespace crag {

// One direction of a tyre's friction: the force it gave in the last substep (N), the coefficients that shape it,
// the slip (units/s of contact sliding) and the contact speed along that direction (units/s).
struct Friction {
  float force = 0.f;
  float forceCoefficient = 0.4f;  // scales the grip curve: peak grip = forceCoefficient x curve at zero slip
  float slip = 0.f;
  float slipCoefficient = 2.f;    // slip speeds are divided by this before the grip curve reads them
  float speed = 0.f;
};

}  // namespace crag
