#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace crag {

// The ground contact a wheel chose this substep.
struct WheelHit {
  engine::Vector3 point{};
  engine::Vector3 normal{0.f, 1.f, 0.f};
  float distance = 0.f;                      // from the wheel centre
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::Rigidbody> groundBody;  // the ground's body, when it has one
  engine::Vector3 groundVelocity{};           // of the ground at the point
  engine::Vector3 forwardDir{0.f, 0.f, 1.f};  // along the ground, the wheel's way
  engine::Vector3 sidewaysDir{1.f, 0.f, 0.f};
  float forwardSlip = 0.f;
  float sidewaysSlip = 0.f;
  float force = 0.f;                          // normal load (N)
};

}  // namespace crag
