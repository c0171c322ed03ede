#pragma once
// Internal: centre of mass and principal inertia of a body from its solid shapes (uniform density).

#include <span>

#include <LinearMath/btTransform.h>

#include "engine/math/Vector3.h"

class btCollisionShape;

namespace engine::detail {

struct MassPart {
  const btCollisionShape* shape;
  btTransform pose;  // in the body transform's frame
  float volume;
};

struct MassFrame {
  btTransform frame;  // centre of mass and principal axes in the body transform's frame
  Vector3 inertia;    // principal moments about the centre of mass
};

// `centerOfMass` overrides the computed one when given; `inertia` overrides the principal moments.
[[nodiscard]] MassFrame ComputeMassFrame(std::span<const MassPart> parts, float mass, const Vector3* centerOfMass,
                                         const Vector3* inertia);

}  // namespace engine::detail
