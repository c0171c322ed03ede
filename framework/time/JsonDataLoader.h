#pragma once
// Loads the demo data of the time-manager demo from a text resource: assets/config/<name>.json. The text is
// read as the JSON it is (escapes included).

#include <optional>
#include <string_view>

#include "framework/time/EventRewardData.h"

namespace crag {

class JsonDataLoader {
 public:
  static constexpr std::string_view DemoResource = "EventRewardData";

  // nullopt with one error line when the resource is missing or is not that data.
  [[nodiscard]] static std::optional<EventRewardData> LoadEventRewardData(std::string_view name);
};

}  // namespace crag
