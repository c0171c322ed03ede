#pragma once
// A range of a device value that maps onto a component score from 0 to 1.

namespace crag {

struct MinMax {
  float min = 0.f;
  float max = 0.f;

  MinMax() = default;
  MinMax(float pMin, float pMax) : min(pMin), max(pMax) {}
};

}  // namespace crag
