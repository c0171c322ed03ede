#pragma once
// Enumerations shared by Text, its generator and layout code.

#include <cstdint>

namespace engine {

// Where content sits in its rect; also the child alignment of layout groups. Row-major from the upper left.
enum class TextAnchor : std::uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

enum class FontStyle : std::uint8_t { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode : std::uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : std::uint8_t { Truncate, Overflow };

// 0 left, 0.5 centre, 1 right.
[[nodiscard]] constexpr float HorizontalAlignment(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// 0 upper, 0.5 middle, 1 lower.
[[nodiscard]] constexpr float VerticalAlignment(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace engine
