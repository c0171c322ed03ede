#include "framework/remoteconfig/RemoteConfigController.h"

#include <limits>

#include "engine/io/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/sdk/RemoteConfigService.h"
#include "framework/remoteconfig/RemoteConfigState.h"

namespace crag {
namespace {

// A JSON array read as texts: strings as they are, numbers and bools as their JSON text.
bool ReadTextArray(std::string_view text, std::vector<std::string>& out) {
  // With exceptions off, malformed text gives a discarded value instead of throwing.
  const engine::Json json = engine::Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_array()) return false;
  std::vector<std::string> items;
  items.reserve(json.size());
  for (const engine::Json& item : json) {
    if (item.is_string()) {
      items.push_back(item.get<std::string>());
    } else if (item.is_number() || item.is_boolean()) {
      // Texts let one reader serve all array getters: [1, "2", true] becomes "1", "2" and "true",
      // which GetStringArray accepts, while GetIntArray refuses it at "true".
      items.push_back(item.dump());
    } else {
      // One null, object or nested array rejects the whole list.
      return false;
    }
  }
  // Assigned only after every item has passed, so a refused text leaves the caller's list
  // untouched.
  out = std::move(items);
  return true;
}

bool ParseBool(std::string_view text, bool& out) {
  // Wrapping the text in a ConfigValue gives active values, asset defaults and array items the
  // same rule for what counts as a bool.
  return engine::ConfigValue(std::string(text), engine::ConfigValueSource::RemoteValue).TryBooleanValue(out);
}

std::string Shortened(const std::string& text) {
  constexpr std::size_t shown = 60;
  // A text of 60 bytes is shown whole; one of 61 is cut to its first 60 plus three dots.
  return text.size() <= shown ? text : text.substr(0, shown) + "...";
}

}  // namespace

bool RemoteConfigController::IsReady() { return RemoteConfigState::Current().isReady; }

void RemoteConfigController::SetReady(bool ready) { RemoteConfigState::Current().isReady = ready; }

engine::ConfigValue RemoteConfigController::ActiveValue(std::string_view key) {
  return engine::RemoteConfigService::DefaultInstance().GetValue(key);
}

const std::string* RemoteConfigController::DefaultText(std::string_view key) {
  const auto& defaults = RemoteConfigState::Current().defaults;
  auto it = defaults.find(key);
  // The pointer leads into the shared map and holds only until the defaults are replaced; Read
  // uses it at once and does not keep it.
  return it == defaults.end() ? nullptr : &it->second;
}

void RemoteConfigController::ReportUnreadable(std::string_view key, std::string_view kind,
                                              const engine::ConfigValue& value) {
  if (!RemoteConfigState::Current().FirstReport(key)) return;
  // Read never hands a StaticValue to the parser, so here the value is absent, not malformed, and
  // there is no text to quote.
  if (value.Source() == engine::ConfigValueSource::StaticValue) {
    engine::Log::Error("Remote configuration has no value for '{}'", key);
    return;
  }
  engine::Log::Error("Remote configuration value '{}' is not a {} ('{}'); using its default", key, kind,
                     Shortened(value.StringValue()));
}

int RemoteConfigController::GetInt(std::string_view key) {
  if (!IsReady()) return -1;
  // The result stays -1 when both texts are refused, so a caller cannot tell that from a
  // configured -1.
  int result = -1;
  Read(key, "whole number", [&result](std::string_view text) {
    std::int64_t value = 0;
    // Parsing to 64 bits first makes the range testable: 2147483648 parses but exceeds a 32-bit
    // int, so it is refused and the asset default is tried instead of a wrapped number.
    if (!engine::TryParseInt64(text, value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
      return false;
    }
    result = static_cast<int>(value);
    return true;
  });
  return result;
}

std::optional<std::vector<std::string>> RemoteConfigController::GetStringArray(std::string_view key) {
  if (!IsReady()) return std::nullopt;
  std::optional<std::vector<std::string>> result;
  Read(key, "JSON array", [&result](std::string_view text) {
    std::vector<std::string> items;
    if (!ReadTextArray(text, items)) return false;
    result = std::move(items);
    return true;
  });
  return result;
}

namespace {

// All or nothing: "1", "x", "3" gives nullopt at "x", not a shorter list. An empty input gives an
// empty list, which counts as a value, so a configured [] does not fall back to the default.
template <class T, class Parse>
std::optional<std::vector<T>> ParseEach(const std::vector<std::string>& texts, Parse parse) {
  std::vector<T> values;
  values.reserve(texts.size());
  for (const std::string& text : texts) {
    T value{};
    if (!parse(text, value)) return std::nullopt;
    values.push_back(value);
  }
  return values;
}

}  // namespace

std::optional<std::vector<int>> RemoteConfigController::GetIntArray(std::string_view key) {
  if (!IsReady()) return std::nullopt;
  std::optional<std::vector<int>> result;
  Read(key, "JSON array of whole numbers", [&result](std::string_view text) {
    std::vector<std::string> items;
    if (!ReadTextArray(text, items)) return false;
    // A refused item leaves result as nullopt, and the second try, if there is one, assigns it
    // afresh.
    result = ParseEach<int>(items, [](const std::string& t, int& v) { return engine::TryParseInt(t, v); });
    return result.has_value();
  });
  return result;
}

std::optional<std::vector<float>> RemoteConfigController::GetFloatArray(std::string_view key) {
  if (!IsReady()) return std::nullopt;
  std::optional<std::vector<float>> result;
  Read(key, "JSON array of numbers", [&result](std::string_view text) {
    std::vector<std::string> items;
    if (!ReadTextArray(text, items)) return false;
    result = ParseEach<float>(items, [](const std::string& t, float& v) { return engine::TryParseFloat(t, v); });
    return result.has_value();
  });
  return result;
}

std::optional<std::vector<bool>> RemoteConfigController::GetBoolArray(std::string_view key) {
  if (!IsReady()) return std::nullopt;
  std::optional<std::vector<bool>> result;
  Read(key, "JSON array of bools", [&result](std::string_view text) {
    std::vector<std::string> items;
    if (!ReadTextArray(text, items)) return false;
    // The flags travel as chars of 0 or 1 and become bools only once the whole list has parsed.
    std::optional<std::vector<char>> flags =
        ParseEach<char>(items, [](const std::string& t, char& v) {
          bool b = false;
          if (!ParseBool(t, b)) return false;
          v = b ? 1 : 0;
          return true;
        });
    if (!flags) return false;
    result = std::vector<bool>(flags->begin(), flags->end());
    return true;
  });
  return result;
}

engine::ConfigValue RemoteConfigController::GetValue(std::string_view key) {
  if (!IsReady()) return {};
  return ActiveValue(key);
}

bool RemoteConfigController::GetBool(std::string_view key) {
  // False can also be a configured value, so a caller that must tell the two apart asks IsReady
  // first.
  if (!IsReady()) return false;
  bool result = false;
  Read(key, "bool", [&result](std::string_view text) { return ParseBool(text, result); });
  return result;
}

float RemoteConfigController::GetFloat(std::string_view key) {
  if (!IsReady()) return -1.f;
  float result = -1.f;
  Read(key, "number", [&result](std::string_view text) { return engine::TryParseFloat(text, result); });
  return result;
}

double RemoteConfigController::GetDouble(std::string_view key) {
  if (!IsReady()) return -1.0;
  double result = -1.0;
  Read(key, "number", [&result](std::string_view text) { return engine::TryParseDouble(text, result); });
  return result;
}

std::int64_t RemoteConfigController::GetLong(std::string_view key) {
  if (!IsReady()) return 0;
  std::int64_t result = 0;
  Read(key, "whole number", [&result](std::string_view text) { return engine::TryParseInt64(text, result); });
  return result;
}

std::optional<std::string> RemoteConfigController::GetString(std::string_view key) {
  if (!IsReady()) return std::nullopt;
  const engine::ConfigValue value = ActiveValue(key);
  // Any text is a valid string, so absence is the only failure, and it gives nullopt without an
  // error line.
  if (value.Source() == engine::ConfigValueSource::StaticValue) return std::nullopt;
  return value.StringValue();
}

}  // namespace crag
