/*
 * Turns lists of analytics events into JSON text and back, and keeps that text in one file per
 * key. Writing is done by hand, value by value, so that the form of each number is under control;
 * reading uses the JSON library and then checks the shape of each element. Save and Load join
 * these two halves to the file system, and all file access goes through PathOf, whose empty path
 * means the key was refused. No state is held between calls.
 */
#include "services/analytics/EventSaveSystem.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/io/DataPaths.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace crag {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Without the added ".0" a whole real would come back as an integer: 12.0 prints as "12", which
// ReadValue would store as a 64-bit integer. Text such as "0.25" or "1e+20" already has a point or
// exponent and stays as it is. Infinities and NaN have no JSON form, hence null.
template <class Real>
void AppendReal(std::string& out, Real value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  const std::string_view text(buffer, error == std::errc() ? static_cast<std::size_t>(end - buffer) : 0);
  out += text;
  if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

// Dumping a one-string JSON value adds the quotes and escapes. The replace handler matters because
// the library's default is to throw on invalid UTF-8.
void AppendText(std::string& out, std::string_view text) {
  out += OrderedJson(std::string(text)).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// The last branch takes whatever the earlier ones do not, which today is only std::string; a new
// EventValue alternative needs its own branch before it.
void AppendValue(std::string& out, const EventValue& value) {
  std::visit(
      [&out](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          out += "null";
        } else if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t>) {
          out += std::to_string(v);
        } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
          AppendReal(out, v);
        } else {
          AppendText(out, v);
        }
      },
      value);
}

std::optional<EventValue> ReadValue(const OrderedJson& json) {
  // An engaged optional holding the empty value means "null was read"; nullopt means the type is
  // not accepted.
  if (json.is_null()) return EventValue{};
  // The unsigned test has to come first, because is_number_integer is also true for unsigned
  // numbers. 9223372036854775807 still fits the signed type; 9223372036854775808 is refused here
  // instead of turning negative.
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return EventValue{static_cast<std::int64_t>(value)};
  }
  if (json.is_number_integer()) return EventValue{json.get<std::int64_t>()};
  if (json.is_number_float()) return EventValue{json.get<double>()};
  if (json.is_string()) return EventValue{json.get<std::string>()};
  return std::nullopt;
}

}  // namespace

std::filesystem::path EventSaveSystem::PathOf(std::string_view key) {
  if (!engine::IsPlainFileName(key)) return {};
  // For example, the key "queue" gives eventSaveLocation/queue.json under the persistent data
  // folder.
  return engine::DataPaths::PersistentDataPath() / std::filesystem::path(folderName) /
         std::filesystem::path(std::string(key) + std::string(Extension));
}

// An empty list gives "[]", which FromJson reads back as an empty list, not as an error.
std::string EventSaveSystem::ToJson(const std::vector<CustomEventData>& events) {
  std::string out = "[";
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"EventName\":";
    AppendText(out, events[i].EventName);
    out += ",\"EventData\":{";
    const auto& data = events[i].EventData;
    for (std::size_t p = 0; p < data.size(); ++p) {
      if (p > 0) out += ',';
      AppendText(out, data[p].first);
      out += ':';
      AppendValue(out, data[p].second);
    }
    out += "}}";
  }
  out += ']';
  return out;
}

// All or nothing: one bad element or parameter rejects the whole text, and events read before it
// are dropped with the local list. The ordered JSON type keeps parameters in file order, where the
// library's default type would sort them by name.
std::optional<std::vector<CustomEventData>> EventSaveSystem::FromJson(std::string_view text, std::string& whyNot) {
  const OrderedJson json = OrderedJson::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded()) {
    whyNot = "not JSON";
    return std::nullopt;
  }
  if (!json.is_array()) {
    whyNot = "not a list of events";
    return std::nullopt;
  }
  std::vector<CustomEventData> events;
  events.reserve(json.size());
  for (const OrderedJson& element : json) {
    const auto name = element.is_object() ? element.find("EventName") : element.end();
    const auto data = element.is_object() ? element.find("EventData") : element.end();
    // The tests run left to right, so name and data are dereferenced only after they are known to
    // exist.
    if (!element.is_object() || name == element.end() || !name->is_string() || data == element.end() ||
        !data->is_object()) {
      whyNot = "an element is not an event with a name and data";
      return std::nullopt;
    }
    CustomEventData event{name->get<std::string>(), {}};
    for (const auto& [key, value] : data->items()) {
      std::optional<EventValue> read = ReadValue(value);
      if (!read) {
        whyNot = "parameter '" + key + "' of " + event.EventName + " is not a number, text or null";
        return std::nullopt;
      }
      event.Add(key, std::move(*read));
    }
    events.push_back(std::move(event));
  }
  return events;
}

EventSaveSystem::LoadResult EventSaveSystem::Load(std::string_view key) {
  const std::filesystem::path path = PathOf(key);
  if (path.empty()) {
    engine::Log::Error("Event store: '{}' is not a plain file name; nothing is read", key);
    return {LoadStatus::Unreadable, {}};
  }
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  std::optional<std::string> text = engine::ReadFile(path);
  if (!text) return {LoadStatus::Unreadable, {}};
  std::string whyNot;
  std::optional<std::vector<CustomEventData>> events = FromJson(*text, whyNot);
  if (events) return {LoadStatus::Loaded, std::move(*events)};
  // An empty result means the damaged file is still in place, so the status must be Unreadable;
  // MovedAside would tell the caller that the name is free to write.
  if (engine::MoveAsideCorrupt(path, "the offline analytics queue is damaged: " + whyNot).empty()) {
    return {LoadStatus::Unreadable, {}};
  }
  return {LoadStatus::MovedAside, {}};
}

bool EventSaveSystem::Save(std::string_view key, const std::vector<CustomEventData>& events) {
  const std::filesystem::path path = PathOf(key);
  if (path.empty()) {
    engine::Log::Error("Event store: '{}' is not a plain file name; nothing is written", key);
    return false;
  }
  // An already existing folder is not an error here, so the call can be repeated on every save.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    engine::Log::Error("Event store: folder {} cannot be made: {}", path.parent_path().string(), error.message());
    return false;
  }
  return engine::WriteFileAtomic(path, ToJson(events));
}

void EventSaveSystem::Delete(std::string_view key) {
  const std::filesystem::path path = PathOf(key);
  if (path.empty()) return;
  std::error_code error;
  // Removing a file that does not exist sets no error, so deleting twice logs nothing.
  std::filesystem::remove(path, error);
  if (error) engine::Log::Warning("Event store: {} could not be deleted: {}", path.string(), error.message());
}

bool EventSaveSystem::Exists(std::string_view key) {
  const std::filesystem::path path = PathOf(key);
  std::error_code error;
  return !path.empty() && std::filesystem::exists(path, error);
}

}  // namespace crag
