#pragma once
// The most currency one award read from data (a coin on a segment, a trick or checkpoint bonus) may give: far
// above any tuning, and far enough from the int range that a run's counters cannot overflow however many awards
// a run collects.

#include "framework/utility/RangeCheck.h"

namespace crag {

inline constexpr ValueRange kCurrencyAwardRange{0.0, 100000.0};

}  // namespace crag
