/*
 * Guards nlohmann's ordered JSON on both sides: parsing first scans the raw text for nesting
 * depth, then hands it to the library, and both directions turn library exceptions into a logged
 * error and an empty optional. Callers therefore check the result instead of catching.
 */
#include "engine/io/OrderedJson.h"

#include <algorithm>
#include <cstddef>

#include "engine/io/JsonDomBuilder.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The deepest nesting of arrays and objects outside strings.
std::size_t NestingDepth(std::string_view text) {
  std::size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped whatever it is, so an escaped quote does not
      // end the string and brackets after it stay uncounted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Stray closers at depth zero are ignored, which keeps the unsigned counter from wrapping;
      // the parser reports them later.
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string_view what) {
  if (NestingDepth(text) > JsonDomBuilder::maxDepth) {
    Log::Error("Malformed JSON in {}: nested deeper than {} levels", what, JsonDomBuilder::maxDepth);
    return std::nullopt;
  }
  try {
    return OrderedJson::parse(text);
  } catch (const OrderedJson::exception& error) {
    Log::Error("Malformed JSON in {}: {}", what, error.what());
    return std::nullopt;
  }
}

std::optional<std::string> DumpOrderedJson(const OrderedJson& value, std::string_view what, int indent) {
  try {
    return value.dump(indent);
  } catch (const OrderedJson::exception& error) {
    Log::Error("Cannot write {} as JSON: {}", what, error.what());
    return std::nullopt;
  }
}

}  // namespace engine
