#pragma once
// One remote-configuration value as the service hands it out: its text and where it came from, read as text,
// integer, real or bool. The typed reads throw ConfigValueError on text that is not of that kind, as the phone
// SDK does; the Try forms never throw.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

enum class ConfigValueSource : std::uint8_t {
  StaticValue,   // the key is unknown: "" / 0 / 0.0 / false
  DefaultValue,  // from SetDefaultsAsync
  RemoteValue,   // fetched and activated
};

class ConfigValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string text, ConfigValueSource source) : text_(std::move(text)), source_(source) {}

  [[nodiscard]] ConfigValueSource Source() const { return source_; }
  [[nodiscard]] const std::string& StringValue() const { return text_; }
  [[nodiscard]] std::int64_t LongValue() const;
  [[nodiscard]] double DoubleValue() const;
  // "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n", "off", "" (any case).
  [[nodiscard]] bool BooleanValue() const;

  [[nodiscard]] bool TryLongValue(std::int64_t& out) const;
  [[nodiscard]] bool TryDoubleValue(double& out) const;
  [[nodiscard]] bool TryBooleanValue(bool& out) const;

 private:
  std::string text_;
  ConfigValueSource source_ = ConfigValueSource::StaticValue;
};

}  // namespace engine
