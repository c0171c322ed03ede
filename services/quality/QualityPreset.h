#pragma once
// The quality levels by name, lowest first, as the debug preset override offers them.

namespace crag {

enum class QualityPreset : int { VeryLow = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4, Ultra = 5 };

}  // namespace crag
