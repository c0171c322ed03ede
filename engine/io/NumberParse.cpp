/*
 * Parses numbers strictly with std::from_chars, which ignores the locale. Prepare strips what
 * from_chars does not accept, then the integer or floating template parses into a local value and
 * copies it to `out` only if the whole text was used.
 */
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/io/NumberFormat.h"

namespace engine {
namespace {

constexpr std::string_view whitespace = " \t\n\v\f\r";

// Trims the text and drops one leading '+' (std::from_chars takes only '-'). False when nothing is left to parse.
bool Prepare(std::string_view& text) {
  std::size_t first = text.find_first_not_of(whitespace);
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(whitespace) - first + 1);
  if (text.front() == '+') {
    text.remove_prefix(1);
    // With the '+' gone, from_chars would accept the rest of "+-5" as -5, so a second sign is
    // refused here.
    if (text.empty() || text.front() == '-' || text.front() == '+') return false;
  }
  return true;
}

template <class T>
bool ParseInteger(std::string_view text, T& out) {
  if (!Prepare(text)) return false;
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // from_chars stops at the first character it cannot use, so "12abc" and "12.0" succeed as 12 but
  // with `end` short of the text's end.
  if (error != std::errc{} || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

template <class T>
bool ParseFloating(std::string_view text, T& out) {
  if (!Prepare(text)) return false;
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // from_chars also reads "inf" and "nan" as valid numbers, hence the finite check.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace

bool TryParseFloat(std::string_view text, float& out) { return ParseFloating(text, out); }
bool TryParseDouble(std::string_view text, double& out) { return ParseFloating(text, out); }
bool TryParseInt(std::string_view text, std::int32_t& out) { return ParseInteger(text, out); }
bool TryParseInt64(std::string_view text, std::int64_t& out) { return ParseInteger(text, out); }

}  // namespace engine
