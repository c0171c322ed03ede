/*
 * Converts between float colours and four bytes, and packs those bytes into one integer. Going to
 * bytes loses precision and any HDR range, so a round trip through ToColor need not return the
 * original.
 */
#pragma once
// 8-bit-per-channel RGBA colour, the packed form of Color.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  // Channels are clamped to 0..1 and rounded to the nearest step.
  explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

  [[nodiscard]] static Color32 FromColor(Color c) { return Color32(c); }
  [[nodiscard]] constexpr Color ToColor() const {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
  }
  // 0xRRGGBBAA.
  [[nodiscard]] constexpr std::uint32_t ToRgba() const {
    // Each byte is widened to unsigned before shifting, since a shift by 24 could otherwise reach
    // the sign bit of int. Bytes 255, 128, 0, 255 give 0xFF8000FF.
    return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | std::uint32_t{a};
  }

  friend constexpr bool operator==(Color32, Color32) = default;

 private:
  [[nodiscard]] static std::uint8_t ToByte(float channel) {
    // A channel of 0.5 becomes 127.5, and RoundToInt takes the even neighbour, 128.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
  }
};

}  // namespace engine
