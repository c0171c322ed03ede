#include "menus/garage/ShowroomSelection.h"

#include <algorithm>
#include <cmath>

namespace crag {
namespace {

// Clamps in floating point first: a huge or infinite position must not overflow the conversion to int.
int ClampedIndex(float value, int last) {
  return static_cast<int>(std::clamp(value, 0.f, static_cast<float>(last)));
}

}  // namespace

ShowroomSelection ShowroomSelection::At(float position, int count) {
  ShowroomSelection s;
  if (count <= 1 || std::isnan(position)) return s;
  const int last = count - 1;
  const float floor = std::floor(position);
  s.lower = ClampedIndex(floor, last);
  s.upper = ClampedIndex(std::ceil(position), last);
  s.selected = ClampedIndex(std::nearbyint(position), last);  // the default rounding mode: halves to even
  if (std::isfinite(position)) s.between = std::clamp(position - floor, 0.f, 1.f);
  return s;
}

}  // namespace crag
