#pragma once
// Numbers as text, the same on every machine: '.' is the decimal point whatever the C locale says, and the .NET
// format strings the game's texts are written with ("n0", "F1", "D2", "#", "0.00", "{0:D2}") behave as .NET's do:
// midpoints round away from zero, on the exact binary value.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Accept optional surrounding whitespace and one leading '+' or '-', then decimal digits (with '.' and an
// exponent for the floating types). Anything else, values out of the type's range and inf/nan are rejected;
// `out` is only written on success.
[[nodiscard]] bool TryParseFloat(std::string_view text, float& out);
[[nodiscard]] bool TryParseDouble(std::string_view text, double& out);
[[nodiscard]] bool TryParseInt(std::string_view text, std::int32_t& out);
[[nodiscard]] bool TryParseInt64(std::string_view text, std::int64_t& out);

// At most maxDecimals decimals (0..99), trailing zeros dropped: FormatFloat(2.50, 3) == "2.5". Never "-0".
[[nodiscard]] std::string FormatFloat(double value, int maxDecimals);

// .NET numeric formats: "N"/"n" + decimals (grouped thousands, default 2 decimals), "F"/"f" + decimals (default 2),
// "D"/"d" + minimum digits (the value rounded to an integer), "G"/"R"/"" (shortest round-trip), and custom
// patterns of '0', '#', '.' and ',' ("#", "0.0", "#,##0.##"). A value that rounds to zero prints without '-'.
// Any other format writes the shortest round-trip text and logs one warning.
[[nodiscard]] std::string FormatNumber(double value, std::string_view format, std::string_view groupSeparator = ",");

// One argument of FormatComposite, built implicitly from each of its arguments.
class FormatArg {
 public:
  enum class Kind : std::uint8_t { Integer, Bool, Float, Double, Text };

  template <std::integral T>
  requires(!std::same_as<T, char>) FormatArg(T value)
      : kind_(std::same_as<T, bool> ? Kind::Bool : Kind::Integer), integer_(static_cast<std::int64_t>(value)) {}
  FormatArg(float value) : kind_(Kind::Float), number_(value) {}
  FormatArg(double value) : kind_(Kind::Double), number_(value) {}
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const char* value) : kind_(Kind::Text), text_(value) {}
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}

  // The argument as .NET's ToString(format) writes it; texts ignore the format.
  [[nodiscard]] std::string Format(std::string_view format) const;

 private:
  Kind kind_;
  std::int64_t integer_ = 0;
  double number_ = 0.0;  // Float arguments too: float -> double is exact
  std::string_view text_;
};

// .NET composite formatting: "{index[,alignment][:format]}" placeholders, "{{" and "}}" for braces. A malformed
// placeholder or a missing argument is copied as written, with one warning for the call.
[[nodiscard]] std::string FormatCompositeArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
[[nodiscard]] std::string FormatComposite(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatCompositeArgs(format, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatCompositeArgs(format, list);
  }
}

}  // namespace engine
