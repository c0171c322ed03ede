#pragma once
// Typed reads of the active remote-configuration values. Until the values are ready (fetched and activated, or
// settled on the asset defaults when offline or when the service does not answer) every read gives its "not
// ready" value: -1 for numbers, nullopt for arrays and records.
//
// Numbers are read the same way whatever the device's locale ('.' is the decimal point). A remote value that
// cannot be read as its kind is reported (one error line per key) and the asset default of the key is read
// instead; a read that has neither gives its "not ready" value. Nothing here throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "engine/sdk/ConfigValue.h"

namespace crag {

class RemoteConfigController {
 public:
  [[nodiscard]] static bool IsReady();
  static void SetReady(bool ready);

  [[nodiscard]] static int GetInt(std::string_view key);
  [[nodiscard]] static std::optional<std::vector<int>> GetIntArray(std::string_view key);
  [[nodiscard]] static std::optional<std::vector<float>> GetFloatArray(std::string_view key);
  [[nodiscard]] static std::optional<std::vector<std::string>> GetStringArray(std::string_view key);
  template <class T>
  [[nodiscard]] static std::optional<T> GetJson(std::string_view key) {
    if (!IsReady()) return std::nullopt;
    std::optional<T> value;
    Read(key, "JSON value of its type", [&value](std::string_view text) {
      const engine::Json json = engine::Json::parse(text, nullptr, /*allow_exceptions=*/false);
      if (json.is_discarded()) return false;
      try {
        value = json.get<T>();
        return true;
      } catch (const engine::Json::exception&) {
        return false;
      }
    });
    return value;
  }

  // Reads without a caller in the game.
  [[nodiscard]] static engine::ConfigValue GetValue(std::string_view key);  // empty record while not ready
  [[nodiscard]] static bool GetBool(std::string_view key);                  // false while not ready
  [[nodiscard]] static std::optional<std::vector<bool>> GetBoolArray(std::string_view key);
  [[nodiscard]] static float GetFloat(std::string_view key);                // -1 while not ready
  [[nodiscard]] static double GetDouble(std::string_view key);              // -1 while not ready
  [[nodiscard]] static std::int64_t GetLong(std::string_view key);          // 0 while not ready
  [[nodiscard]] static std::optional<std::string> GetString(std::string_view key);

 private:
  // Hands the active value's text to `accept`, then (when that fails) the asset default's; false when neither
  // is accepted. `kind` names what the value should be, for the error line.
  template <class Accept>
  static bool Read(std::string_view key, std::string_view kind, Accept&& accept) {
    const engine::ConfigValue value = ActiveValue(key);
    if (value.Source() != engine::ConfigValueSource::StaticValue && accept(std::string_view(value.StringValue()))) {
      return true;
    }
    ReportUnreadable(key, kind, value);
    const std::string* fallback = DefaultText(key);
    return fallback && accept(std::string_view(*fallback));
  }
  [[nodiscard]] static engine::ConfigValue ActiveValue(std::string_view key);
  [[nodiscard]] static const std::string* DefaultText(std::string_view key);
  static void ReportUnreadable(std::string_view key, std::string_view kind, const engine::ConfigValue& value);
};

}  // namespace crag
