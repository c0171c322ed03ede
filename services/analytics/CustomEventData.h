#pragma once
// One analytics event as the offline queue keeps it: its name and its parameters in catalogue order. Values keep
// their source widths when the logger makes them (32-bit integers and reals, 64-bit reals, texts); read back from
// the queue file, integers are 64-bit and reals 64-bit. A parameter that was not a finite number reads as empty.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace crag {

using EventValue = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, std::string>;

struct CustomEventData {
  std::string EventName;
  std::vector<std::pair<std::string, EventValue>> EventData;

  void Add(std::string_view name, EventValue value) { EventData.emplace_back(std::string(name), std::move(value)); }
  // The value of the first parameter of that name; null when there is none.
  [[nodiscard]] const EventValue* Find(std::string_view name) const {
    for (const auto& [key, value] : EventData) {
      if (key == name) return &value;
    }
    return nullptr;
  }

  friend bool operator==(const CustomEventData&, const CustomEventData&) = default;
};

}  // namespace crag
