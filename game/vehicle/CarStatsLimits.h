#pragma once
// The values a vehicle statistic may take from data (the configuration asset's rows, the remote balancing
// table): wide enough for any tuning, narrow enough that the physics step, the wheels, the lean and the gravity
// stay finite. Masses are at least 1 kg (a body of mass 0 would be static), divisors and speed caps stay above
// 0, shares stay in [0, 1] and gravity pulls down, no harder than 1000 units/s².

#include <optional>
#include <string_view>

#include "framework/utility/RangeCheck.h"

namespace crag {

class CarStatsLimits {
 public:
  // The accepted range of the statistic named by its property ("Mass"); none for the bool and the enumeration.
  [[nodiscard]] static std::optional<ValueRange> For(std::string_view property);
};

}  // namespace crag
