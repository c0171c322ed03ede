#pragma once
// Settings records of ConfigurableJoint.

#include <cstdint>
#include <limits>

namespace engine {

enum class ConfigurableJointMotion : std::uint8_t { Locked, Limited, Free };

// limit: metres for linear limits, degrees for angular ones. bounciness 0..1 at a hard limit. contactDistance is
// kept for the settings' sake; the solver's limits need no contact distance.
struct SoftJointLimit {
  float limit = 0.f;
  float bounciness = 0.f;
  float contactDistance = 0.f;
};

// spring 0 makes the limit hard; above 0 the limit may be exceeded and a spring (N/m) with damper (N·s/m)
// pulls back towards it.
struct SoftJointLimitSpring {
  float spring = 0.f;
  float damper = 0.f;
};

// Spring (N/m) and damper (N·s/m) towards the target position, with the force capped at maximumForce (N).
struct JointDrive {
  float positionSpring = 0.f;
  float positionDamper = 0.f;
  float maximumForce = std::numeric_limits<float>::max();
};

}  // namespace engine
