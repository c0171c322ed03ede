/*
 * Formats doubles by producing plain digits for the absolute value and then reshaping that string.
 * FormatNumber sends a format that starts with a letter to the standard formats and anything else
 * to Custom; what neither accepts ends in Unknown, which logs a warning. Rounding happens once, in
 * FixedDigits, so the later steps only split, pad, trim and group text. The minus sign is added
 * last by Signed, which keeps it out of padding and grouping.
 */
#include "engine/io/NumberFormat.h"

#include <algorithm>
#include <cmath>

#include "engine/io/NumberText.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

using detail::AllZero;
using detail::FixedDigits;

// The largest double has 309 integer digits, so with the point and 99 decimals the text is 409
// characters, within the 512 that FixedDigits has room for.
constexpr int maxDecimals = 99;

// Works from the right so that earlier insertions do not shift later positions: "1234567" gets a
// separator at 4, then at 1, giving "1,234,567". The index is signed because it goes below zero
// for short numbers, and stopping at 0 avoids a leading separator.
void Group(std::string& integer, std::string_view separator) {
  if (separator.empty()) return;
  for (auto at = static_cast<std::ptrdiff_t>(integer.size()) - 3; at > 0; at -= 3) {
    integer.insert(static_cast<std::size_t>(at), separator);
  }
}

struct Split {
  std::string integer;
  std::string fraction;
};

Split SplitDigits(const std::string& digits) {
  std::size_t point = digits.find('.');
  if (point == std::string::npos) return {digits, {}};
  return {digits.substr(0, point), digits.substr(point + 1)};
}

// Tests the rounded digits as well as the value: -0.04 with one decimal has the digits "0.0" and
// gets no minus. `digits` must be free of separators only in the sense that any '1' to '9' in it
// counts.
std::string Signed(double value, const std::string& digits, std::string text) {
  return (value < 0 && !AllZero(digits)) ? "-" + text : text;
}

std::string Unknown(double value, std::string_view format) {
  std::string text = detail::ShortestText(value);
  Log::Warning("Unknown number format '{}'; wrote {} without it", format, text);
  return text;
}

// "N2", "F0", "D3": the letter and an optional count of up to two digits.
bool StandardPrecision(std::string_view rest, int fallback, int& precision) {
  if (rest.empty()) {
    precision = fallback;
    return true;
  }
  // The two-digit limit keeps the precision within maxDecimals, so "N100" is refused and ends in
  // Unknown.
  if (rest.size() > 2 || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  precision = 0;
  for (char c : rest) precision = precision * 10 + (c - '0');
  return true;
}

std::string Fixed(double value, int decimals, std::string_view groupSeparator, bool grouped) {
  std::string digits = FixedDigits(std::fabs(value), decimals);
  if (digits.empty()) return detail::ShortestText(value);
  Split parts = SplitDigits(digits);
  // Only the integer part is grouped: -1234.5 as "N1" splits into "1234" and "5", becomes
  // "1,234.5" and then gets its minus.
  if (grouped) Group(parts.integer, groupSeparator);
  std::string text = parts.fraction.empty() ? parts.integer : parts.integer + "." + parts.fraction;
  return Signed(value, digits, std::move(text));
}

std::string Integer(double value, int minDigits) {
  std::string digits = FixedDigits(std::fabs(value), 0);
  if (digits.empty()) return detail::ShortestText(value);
  // The minimum counts digits without the sign, so -5 as "D3" gives "-005".
  if (static_cast<int>(digits.size()) < minDigits)
    digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
  return Signed(value, digits, digits);
}

// Custom patterns of '0' (digit always shown), '#' (digit shown when significant), '.' and ',' (grouping when it
// stands between integer placeholders). Returns false for anything else, including scaling commas.
bool Custom(double value, std::string_view pattern, std::string_view groupSeparator, std::string& text) {
  std::size_t point = pattern.find('.');
  std::string_view integerPattern = pattern.substr(0, point);
  std::string_view fractionPattern = point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
  auto placeholders = [](std::string_view part, bool allowComma) {
    return std::all_of(part.begin(), part.end(),
                       [&](char c) { return c == '0' || c == '#' || (allowComma && c == ','); });
  };
  // A second '.' is left in the fraction part and fails here, since it is not a placeholder.
  if (!placeholders(integerPattern, true) || !placeholders(fractionPattern, false)) return false;
  if (!integerPattern.empty() && (integerPattern.back() == ',' || integerPattern.front() == ',')) return false;
  if (fractionPattern.size() > maxDecimals) return false;

  const bool grouped = integerPattern.find(',') != std::string_view::npos;
  const auto minInteger = static_cast<std::size_t>(std::count(integerPattern.begin(), integerPattern.end(), '0'));
  // Decimals up to the last '0' are always shown, and those after it only when significant. For
  // "0.0#" minFraction is 1, so 2.5 is rounded to "2.50" and trimmed to "2.5", while 2 keeps
  // "2.0".
  const std::size_t lastZero = fractionPattern.rfind('0');
  const std::size_t minFraction = lastZero == std::string_view::npos ? 0 : lastZero + 1;

  std::string digits = FixedDigits(std::fabs(value), static_cast<int>(fractionPattern.size()));
  if (digits.empty()) return false;
  Split parts = SplitDigits(digits);
  while (parts.fraction.size() > minFraction && parts.fraction.back() == '0') parts.fraction.pop_back();
  // Without a '0' in the integer pattern a lone zero is dropped: 0.5 as "#.#" gives ".5", and 0 as
  // "#" gives an empty text.
  if (parts.integer == "0" && minInteger == 0) parts.integer.clear();
  if (parts.integer.size() < minInteger) parts.integer.insert(0, minInteger - parts.integer.size(), '0');
  // Grouping follows the zero padding so that padded digits are grouped too: 7 as "0,000" becomes
  // "0007", then "0,007".
  if (grouped) Group(parts.integer, groupSeparator);
  text = Signed(value, digits, parts.fraction.empty() ? parts.integer : parts.integer + "." + parts.fraction);
  return true;
}

}  // namespace

std::string FormatFloat(double value, int maxDecimalCount) {
  if (!std::isfinite(value)) return detail::NonFiniteText(value);
  std::string digits = FixedDigits(std::fabs(value), std::clamp(maxDecimalCount, 0, maxDecimals));
  if (digits.empty()) return detail::ShortestText(value);
  // Zeros are trimmed only behind a decimal point; otherwise "100" would shrink to "1". 3 with two
  // decimals goes from "3.00" to "3." and then to "3".
  if (digits.find('.') != std::string::npos) {
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  return Signed(value, digits, digits);
}

std::string FormatNumber(double value, std::string_view format, std::string_view groupSeparator) {
  // Handled before the format is looked at, because FixedDigits needs a finite magnitude. A NaN
  // with an unknown format therefore logs nothing.
  if (!std::isfinite(value)) return detail::NonFiniteText(value);
  if (format.empty()) return detail::ShortestText(value);

  const char letter = format.front();
  // A leading letter commits to the standard formats; a failed one such as "G5" is not tried as a
  // custom pattern.
  if ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) {
    const std::string_view rest = format.substr(1);
    int precision = 0;
    switch (letter) {
      case 'N':
      case 'n':
        if (StandardPrecision(rest, 2, precision)) return Fixed(value, precision, groupSeparator, true);
        break;
      case 'F':
      case 'f':
        if (StandardPrecision(rest, 2, precision)) return Fixed(value, precision, groupSeparator, false);
        break;
      case 'D':
      case 'd':
        if (StandardPrecision(rest, 1, precision)) return Integer(value, precision);
        break;
      case 'G':
      case 'g':
      case 'R':
      case 'r':
        if (rest.empty()) return detail::ShortestText(value);
        break;
      default: break;
    }
    return Unknown(value, format);
  }

  std::string text;
  if (Custom(value, format, groupSeparator, text)) return text;
  return Unknown(value, format);
}

}  // namespace engine
