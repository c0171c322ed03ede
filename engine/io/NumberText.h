#pragma once
// Digit strings shared by the number formatters (internal to engine/io).

#include <string>

namespace engine::detail {

// |magnitude| with exactly `decimals` decimals, midpoints rounded away from zero: FixedDigits(2.5, 0) == "3".
// `magnitude` is finite and not negative. Empty if it does not fit the buffer.
[[nodiscard]] std::string FixedDigits(double magnitude, int decimals);

// Shortest text that reads back to the same value, exponent as "E+21"; -0 prints as "0".
[[nodiscard]] std::string ShortestText(double value);
[[nodiscard]] std::string ShortestText(float value);

// "NaN", "Infinity", "-Infinity".
[[nodiscard]] std::string NonFiniteText(double value);

// True when the digit string holds no digit but '0'.
[[nodiscard]] bool AllZero(const std::string& digits);

}  // namespace engine::detail
