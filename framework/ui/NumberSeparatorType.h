/*
 * Defines the choice of digit-group separator, its text, and its JSON form, which is the name
 * rather than the number.
 */
#pragma once
// The digit-group separator of the resource counters.

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace crag {

enum class NumberSeparatorType : std::int32_t { Comma = 0, Dot = 1, Space = 2 };

[[nodiscard]] constexpr std::string_view SeparatorText(NumberSeparatorType type) {
  switch (type) {
    case NumberSeparatorType::Comma:
      return ",";
    case NumberSeparatorType::Dot:
      return ".";
    case NumberSeparatorType::Space:
      return " ";
  }
  // Reached by a value outside the enum, such as a cast integer; it reads as a space.
  return " ";
}

// An unknown name reads as the first pair, Comma.
NLOHMANN_JSON_SERIALIZE_ENUM(NumberSeparatorType, {{NumberSeparatorType::Comma, "Comma"},
                                                   {NumberSeparatorType::Dot, "Dot"},
                                                   {NumberSeparatorType::Space, "Space"}})

}  // namespace crag
