#include "engine/io/NumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine::detail {
namespace {

// True when magnitude * 10^decimals lies exactly halfway between two integers. Writing magnitude = m * 2^e with m
// an integer, magnitude * 10^decimals * 2 = (m >> tz) * 5^decimals * 2^(tz + e + decimals + 1), where both
// leading factors are odd: it is an odd integer exactly when that power of two is 2^0.
bool IsMidpoint(double magnitude, int decimals) {
  if (magnitude == 0.0) return false;
  int exponent = 0;
  double fraction = std::frexp(magnitude, &exponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int e = exponent - 53;
  return std::countr_zero(mantissa) + e + decimals + 1 == 0;
}

template <class T>
std::string Shortest(T value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

}  // namespace

std::string FixedDigits(double magnitude, int decimals) {
  // to_chars rounds exact midpoints to even; the next double up is past the midpoint, so it rounds away instead.
  if (IsMidpoint(magnitude, decimals)) magnitude = std::nextafter(magnitude, INFINITY);
  char buffer[512];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals);
  if (result.ec != std::errc{}) return {};
  return std::string(buffer, result.ptr);
}

std::string ShortestText(double value) { return Shortest(value); }
std::string ShortestText(float value) { return Shortest(value); }

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

bool AllZero(const std::string& digits) {
  return std::none_of(digits.begin(), digits.end(), [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace engine::detail
