#pragma once
// Seeded pseudo-random generator (xoshiro128**). Each owner keeps its own instance, so a run with the same
// seed draws the same sequence on every platform: draws use integer arithmetic, float + - * / and sqrt only
// (no libm transcendental functions, whose last bits vary between C libraries).

#include <array>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
 public:
  using StateType = std::array<std::uint32_t, 4>;

  explicit Random(std::uint64_t seed) { Seed(seed); }

  void Seed(std::uint64_t seed);
  [[nodiscard]] const StateType& State() const { return state; }
  // An all-zero state would only ever yield zeros; it is replaced by the state of seed 0.
  void SetState(const StateType& value);

  // Next raw 32 bits.
  [[nodiscard]] std::uint32_t NextUInt();
  // [0, 1], both ends included (24-bit steps).
  [[nodiscard]] float Value();
  // Between min and max, both ends reachable.
  [[nodiscard]] float Range(float min, float max);
  // [minInclusive, maxExclusive), unbiased; minInclusive when maxExclusive <= minInclusive.
  [[nodiscard]] int Range(int minInclusive, int maxExclusive);
  [[nodiscard]] Vector2 InsideUnitCircle();
  [[nodiscard]] Vector3 InsideUnitSphere();
  [[nodiscard]] Vector3 OnUnitSphere();
  // Uniformly distributed rotation.
  [[nodiscard]] Quaternion Rotation();

 private:
  StateType state{};
};

}  // namespace engine
