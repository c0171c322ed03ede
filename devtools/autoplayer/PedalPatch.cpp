/*
 * Pixel helpers that turn marker positions into whole coordinates and cut, average and compare
 * square blocks. A block is addressed by its lowest x and y, and rows are width times four bytes
 * apart. Fits must have passed for a position before Mean or Copy is called with it.
 */
#include "devtools/autoplayer/PedalPatch.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/Texture2D.h"

namespace crag::devtools {
namespace {

// Tests the range before the cast, since casting NaN or a value beyond int is undefined behaviour.
std::optional<int> ToInt(double value) {
  if (!std::isfinite(value) || value < static_cast<double>(std::numeric_limits<int>::min()) ||
      value > static_cast<double>(std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace

std::optional<int> PedalPatch::RoundHalfEven(float value) {
  return ToInt(std::nearbyint(static_cast<double>(value)));  // the default rounding mode sends halves to even
}

std::optional<int> PedalPatch::Truncate(float value) { return ToInt(std::trunc(static_cast<double>(value))); }

bool PedalPatch::Fits(const engine::Texture2D& texture, int x, int y) {
  // Subtracting on the texture's side avoids overflow in x + Size. A 50-pixel block in a 1280 wide
  // texture allows x from 0 to 1230; a texture smaller than the block never fits.
  return x >= 0 && y >= 0 && x <= texture.width() - Size && y <= texture.height() - Size;
}

engine::Color PedalPatch::Mean(const engine::Texture2D& texture, int x, int y) {
  std::uint64_t sum[3] = {0, 0, 0};
  const std::uint8_t* pixels = texture.data();
  for (int row = 0; row < Size; ++row) {
    const std::uint8_t* p = pixels + (static_cast<std::size_t>(y + row) * static_cast<std::size_t>(texture.width()) +
                                      static_cast<std::size_t>(x)) * 4;
    for (int column = 0; column < Size; ++column, p += 4) {
      sum[0] += p[0];
      sum[1] += p[1];
      sum[2] += p[2];
    }
  }
  // Dividing by pixel count and 255 at once brings each mean into 0 to 1. The fourth byte is
  // skipped and alpha is fixed at 1.
  constexpr double count = static_cast<double>(Size) * Size * 255.0;
  return {static_cast<float>(static_cast<double>(sum[0]) / count), static_cast<float>(static_cast<double>(sum[1]) / count),
          static_cast<float>(static_cast<double>(sum[2]) / count), 1.f};
}

void PedalPatch::Copy(const engine::Texture2D& texture, int x, int y, engine::Texture2D& patch) {
  if (patch.width() != Size || patch.height() != Size) patch.Resize(Size, Size);
  for (int row = 0; row < Size; ++row) {
    std::memcpy(patch.data() + static_cast<std::size_t>(row) * Size * 4,
                texture.data() + (static_cast<std::size_t>(y + row) * static_cast<std::size_t>(texture.width()) +
                                  static_cast<std::size_t>(x)) * 4,
                static_cast<std::size_t>(Size) * 4);
  }
  patch.Apply();
}

// One channel is enough, and a difference equal to the threshold does not count. At 0.015 a mean
// shift of 3 of 255 levels (0.0118) stays below it and 4 (0.0157) passes.
bool PedalPatch::Differs(engine::Color mean, engine::Color reference, float threshold) {
  return std::fabs(mean.r - reference.r) > threshold || std::fabs(mean.g - reference.g) > threshold ||
         std::fabs(mean.b - reference.b) > threshold;
}

}  // namespace crag::devtools
