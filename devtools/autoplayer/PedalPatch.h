#pragma once
// The arithmetic of reading a pedal's look out of a captured frame: where a 50 x 50 block starts, its mean
// colour, and whether that colour differs from the reference enough to count as pressed.

#include <cstdint>
#include <optional>

#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

namespace crag::devtools {

struct PedalPatch {
  static constexpr int Size = 50;
  static constexpr float MarkerOffset = 300.f;  // the block lies this many units below its marker image

  // Pixel coordinate of a block edge from a position in the markers' space: the gas block rounds halves to even,
  // the brake block cuts towards zero. Nullopt for a value that is not a finite number inside the int range.
  [[nodiscard]] static std::optional<int> RoundHalfEven(float value);
  [[nodiscard]] static std::optional<int> Truncate(float value);

  // Whether the Size x Size block at (x, y) (bottom-left origin) lies wholly inside the texture.
  [[nodiscard]] static bool Fits(const engine::Texture2D& texture, int x, int y);
  // Mean red, green and blue of the block (alpha 1); the block must fit.
  [[nodiscard]] static engine::Color Mean(const engine::Texture2D& texture, int x, int y);
  // Copies the block into `patch` (Size x Size) and applies it; the block must fit.
  static void Copy(const engine::Texture2D& texture, int x, int y, engine::Texture2D& patch);

  // Pressed when any of red, green and blue differs from the reference by more than the threshold; alpha is
  // not compared, and a difference equal to the threshold does not count.
  [[nodiscard]] static bool Differs(engine::Color mean, engine::Color reference, float threshold);
};

}  // namespace crag::devtools
