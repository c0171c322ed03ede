#pragma once
// Periodic height profiles for backdrop silhouettes: every shape repeats with the tile length, so copies of a
// tile placed end to end join seamlessly.

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/math/Vector2.h"

namespace crag::backdrop {

struct Wave {
  int cycles;  // whole cycles per tile
  float amplitude;
  float phase;
};

// Samples f over [-length/2, length/2] every `step` units (both ends included).
[[nodiscard]] std::vector<engine::Vector2> Sample(float length, float step, const std::function<float(float)>& f);

// Distance from `centre` to z along a track that repeats every `length` units, in [-length/2, length/2].
[[nodiscard]] float PeriodicDelta(float z, float centre, float length);

// base + a sum of sines that repeat within the tile: rolling hills and dunes.
[[nodiscard]] float Waves(float z, float length, float base, const std::vector<Wave>& waves);

// A flat-topped rise: full height within halfTop of the centre, sloping to 0 over `slope` units beyond.
[[nodiscard]] float Plateau(float z, float centre, float length, float halfTop, float slope);

// A peak: height 1 at the centre falling linearly to 0 at halfWidth.
[[nodiscard]] float Peak(float z, float centre, float length, float halfWidth);

// A rounded cap of radius r (a semicircle's height, 0 outside).
[[nodiscard]] float Cap(float z, float centre, float length, float r);

// Rectangular blocks (buildings, poles): for each block its left edge, width and top; between blocks `floor`.
struct Block {
  float left;
  float width;
  float top;
};
[[nodiscard]] std::vector<engine::Vector2> Blocks(float length, float floor, const std::vector<Block>& blocks);

}  // namespace crag::backdrop
