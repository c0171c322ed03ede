#pragma once
// Small value types shared by the physics components: force modes, body constraints and the settings enums.

#include <cstdint>

namespace engine {

// How AddForce / AddTorque read their vector.
//   Force          N (or N·m), integrated over the step: Δv = F / m · dt
//   Acceleration   m/s² regardless of mass: Δv = a · dt
//   Impulse        N·s, applied at once: Δv = J / m
//   VelocityChange m/s regardless of mass: Δv = v
enum class ForceMode : std::uint8_t { Force, Acceleration, Impulse, VelocityChange };

// Degrees of freedom a body may not use, in world axes. Freezing position x and rotation y and z keeps a body on
// the y-z plane exactly.
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
[[nodiscard]] constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
[[nodiscard]] constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(RigidbodyConstraints::FreezeAll));
}
[[nodiscard]] constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flags)) != 0;
}

// Rendering pose of a body between fixed steps. Interpolate shows the pose blended between the last two steps
// from the first system hook after Update on; FixedUpdate and Update always see the simulated pose.
enum class RigidbodyInterpolation : std::uint8_t { None, Interpolate };

// Continuous modes sweep a body that moves more than half its size in one step, so a small fast body does not
// pass through thin geometry.
enum class CollisionDetectionMode : std::uint8_t { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction : std::uint8_t { UseGlobal, Ignore, Collide };

// How two materials' friction or bounciness combine. When the two differ, the higher one in the order
// Average < Minimum < Multiply < Maximum applies.
enum class PhysicMaterialCombine : std::uint8_t { Average, Minimum, Multiply, Maximum };

}  // namespace engine
