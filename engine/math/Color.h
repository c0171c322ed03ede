/*
 * A plain value type for colour arithmetic, with named constants, interpolation and component-wise
 * operators, nearly all usable in constant expressions. The arithmetic defined here does not
 * clamp, so results may leave 0..1 and stay that way until something such as the conversion to
 * Color32 limits them.
 */
#pragma once
// Linear RGBA colour with float channels, nominally 0..1 (HDR values above 1 are allowed and kept).

#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  // A default colour is fully transparent, whereas the three-argument constructor gives an opaque
  // one.
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

  [[nodiscard]] static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  [[nodiscard]] static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  [[nodiscard]] static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  [[nodiscard]] static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  [[nodiscard]] static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // The warm engine yellow, not pure (1, 1, 0).
  [[nodiscard]] static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
  [[nodiscard]] static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  [[nodiscard]] static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  [[nodiscard]] static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  [[nodiscard]] static constexpr Color grey() { return gray(); }
  [[nodiscard]] static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // "#RRGGBB" or "#RRGGBBAA", hex digits in either case; nullopt for anything else.
  [[nodiscard]] static std::optional<Color> FromHex(std::string_view text);

  [[nodiscard]] static Color Lerp(Color a, Color b, float t);
  // t is used as given, so values outside 0..1 extrapolate: from 0.2 to 0.6, t = 2 gives 1.0.
  // Alpha is interpolated like the other channels, without premultiplying.
  [[nodiscard]] static constexpr Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }

  // Weighted by how bright each primary looks; the weights add up to 1, so white gives 1 and pure
  // green 0.587. Alpha plays no part.
  [[nodiscard]] constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  // Largest of r, g and b, ignoring alpha; a result above 1 marks an HDR colour.
  [[nodiscard]] constexpr float maxColorComponent() const {
    const float m = r > g ? r : g;
    return m > b ? m : b;
  }
  // sRGB <-> linear on r, g, b; alpha is unchanged.
  [[nodiscard]] Color linear() const;
  [[nodiscard]] Color gamma() const;

  constexpr Color& operator+=(Color o) { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }
  constexpr Color& operator-=(Color o) { r -= o.r; g -= o.g; b -= o.b; a -= o.a; return *this; }
  // Multiplies channel by channel, alpha included, so tinting with a half-transparent colour also
  // halves the alpha.
  constexpr Color& operator*=(Color o) { r *= o.r; g *= o.g; b *= o.b; a *= o.a; return *this; }
  // Scales alpha too; to change brightness alone, the caller has to restore alpha afterwards.
  constexpr Color& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
  constexpr Color& operator/=(float s) { r /= s; g /= s; b /= s; a /= s; return *this; }

  // Exact float comparison: colours that differ by a rounding error are unequal, and a NaN channel
  // makes a colour unequal to itself.
  friend constexpr bool operator==(Color, Color) = default;
};

[[nodiscard]] constexpr Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
[[nodiscard]] constexpr Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
[[nodiscard]] constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
[[nodiscard]] constexpr Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
[[nodiscard]] constexpr Color operator*(float s, Color a) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
[[nodiscard]] constexpr Color operator/(Color a, float s) { return {a.r / s, a.g / s, a.b / s, a.a / s}; }

}  // namespace engine
