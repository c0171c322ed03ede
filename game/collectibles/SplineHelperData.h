#pragma once
// An authoring record of the level spline tools: something placed a distance along a path.

namespace crag {

struct SplineHelperData {
  float _distance = 0.f;
};

}  // namespace crag
