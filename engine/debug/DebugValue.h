#pragma once
// The values a debug option can hold, and the range a numeric one is edited in.

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

enum class DebugValueType : std::uint8_t { Bool, Int, Float, String };

using DebugValue = std::variant<bool, int, float, std::string>;

struct DebugRange {
  double min = 0.0;
  double max = 1.0;
  double step = 0.0;  // 0: continuous (ints step by 1)
};

}  // namespace engine
