#pragma once
// Whether a stat-bound widget follows the int or the float value of its statistic.

#include <cstdint>

namespace crag {

enum class StatValueType : std::int32_t { Int = 0, Float = 1 };

}  // namespace crag
