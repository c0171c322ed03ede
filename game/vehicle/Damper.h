#pragma once

#include "engine/anim/AnimationCurve.h"

namespace crag {

// The wheel's suspension damper. Its curves read |spring velocity| / 10 and are scaled by 10, so with the built
// curves bumpForce and reboundForce act as damping rates (N·s/m) over the wheel's travel speed.
struct Damper {
  float bumpForce = 50.f;
  float reboundForce = 50.f;
  engine::AnimationCurve bumpCurve;
  engine::AnimationCurve reboundCurve;
  bool customCurves = false;
  float force = 0.f;  // positive in bump, negative in rebound
};

}  // namespace crag
