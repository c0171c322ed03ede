#pragma once
// Range checks: exclusive means min <= value < max, otherwise min <= value <= max.

namespace crag {

class NumbersExtensions {
 public:
  [[nodiscard]] static constexpr bool IsInRange(int value, int min, int max, bool exclusive) {
    return min <= value && (exclusive ? value < max : value <= max);
  }
  [[nodiscard]] static constexpr bool IsInRange(float value, float min, float max, bool exclusive) {
    return min <= value && (exclusive ? value < max : value <= max);
  }
};

}  // namespace crag
