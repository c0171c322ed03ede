#pragma once
// JSON whose objects keep their fields in insertion order, for documents whose order is seen: request bodies
// built field by field, analytics event data, files people read. Same contract as Json.h: bad input is one error
// line naming what was read, and nullopt.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

// Nesting deeper than 512 levels is rejected as malformed (checked before nlohmann's recursive parser sees it).
[[nodiscard]] std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string_view what);

// The text, or nullopt with one error line when a string holds invalid UTF-8. indent < 0 is compact.
[[nodiscard]] std::optional<std::string> DumpOrderedJson(const OrderedJson& value, std::string_view what,
                                                         int indent = -1);

}  // namespace engine
