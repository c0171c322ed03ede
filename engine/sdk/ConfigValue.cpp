/*
 * Turns a configuration value's text into an integer, a real or a bool. The Try forms do the
 * conversion and report failure by returning false; the plain forms call them and turn that false
 * into a ConfigValueError.
 */
#include "engine/sdk/ConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/io/NumberFormat.h"

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

bool ConfigValue::TryLongValue(std::int64_t& out) const {
  // An unknown key reads as zero without parsing, so LongValue does not throw for it.
  if (source_ == ConfigValueSource::StaticValue) {
    out = 0;
    return true;
  }
  return TryParseInt64(text_, out);
}

bool ConfigValue::TryDoubleValue(double& out) const {
  if (source_ == ConfigValueSource::StaticValue) {
    out = 0.0;
    return true;
  }
  return TryParseDouble(text_, out);
}

bool ConfigValue::TryBooleanValue(bool& out) const {
  static constexpr std::array<std::string_view, 6> truths = {"1", "true", "t", "yes", "y", "on"};
  static constexpr std::array<std::string_view, 7> falsehoods = {"0", "false", "f", "no", "n", "off", ""};
  // The whole lowercased text must match an entry: "Yes" becomes "yes" and reads true, while "2"
  // is in neither list, so the method returns false and leaves out untouched.
  const std::string lower = Lower(text_);
  if (std::find(truths.begin(), truths.end(), lower) != truths.end()) {
    out = true;
    return true;
  }
  if (std::find(falsehoods.begin(), falsehoods.end(), lower) != falsehoods.end()) {
    out = false;
    return true;
  }
  return false;
}

std::int64_t ConfigValue::LongValue() const {
  std::int64_t value = 0;
  if (!TryLongValue(value)) throw ConfigValueError("remote config value '" + text_ + "' is not an integer");
  return value;
}

double ConfigValue::DoubleValue() const {
  double value = 0.0;
  if (!TryDoubleValue(value)) throw ConfigValueError("remote config value '" + text_ + "' is not a number");
  return value;
}

bool ConfigValue::BooleanValue() const {
  bool value = false;
  if (!TryBooleanValue(value)) throw ConfigValueError("remote config value '" + text_ + "' is not a bool");
  return value;
}

}  // namespace engine
