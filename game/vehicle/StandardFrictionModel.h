#pragma once
// The default tyre. Each substep it looks for the rolling motion: the mass the tyre pushes and the wheel moving
// together without slip, sharing their momentum along the ground less what the brake takes out of it (never
// reversing it). The tyre gives the force that reaches that motion when its grip allows, the grip being the load x
// forceCoefficient x gripCurve(|slip| / slipCoefficient); beyond that it slides with all the grip it has and the
// brake acts on the wheel alone. So a tyre rolls, a held brake parks the vehicle dead still on a slope its brake
// and grip can hold, and a locked wheel skids with the lower end of the curve.
//
// Motor torque spins the wheel first.

#include "engine/anim/AnimationCurve.h"
#include "game/vehicle/IFrictionModel.h"

namespace crag {

class StandardFrictionModel final : public IFrictionModel {
 public:
  StandardFrictionModel();

  // Grip factor over slip speed / slipCoefficient (units/s): with the default forceCoefficient 0.4 it gives a
  // peak grip of 1.0 x load up to a slip of 1 x slipCoefficient, easing to 0.8 x load once the tyre skids.
  engine::AnimationCurve gripCurve;

  void Step(const FrictionInput& input, float& angularVelocity, Friction& forward, Friction& side) const override;
};

}  // namespace crag
