#pragma once

#include "engine/anim/AnimationCurve.h"

namespace crag {

// The wheel's suspension spring, measured as a share of the rest length: length = local height / rest height
// (1 at rest, smaller when compressed), maxLength the length at full droop, compression = (maxLength - length) /
// maxLength. The force curve maps compression to metres of travel from rest, so maxForce x curve is the force of
// a linear spring of stiffness maxForce (N/m); the wheel builds that curve from its geometry unless one is set.
struct Spring {
  float length = 1.f;
  float maxLength = 1.f;
  float maxForce = 30000.f;
  engine::AnimationCurve forceCurve;
  bool customForceCurve = false;  // forceCurve is designer data, not rebuilt from the geometry
  float velocity = 0.f;           // of length, per second
  float compression = 0.f;
  float force = 0.f;
  bool bottomedOut = false;       // compressed beyond the suspension travel
};

}  // namespace crag
