#pragma once
// Thins a level spline's control points with the Ramer-Douglas-Peucker rule. Distances are measured in the y-z
// plane only (height and forward, the plane the levels are laid out in); x plays no part in choosing points.
// A point survives when it lies farther than the tolerance from the chord of its span; the first and last
// points always survive, survivors keep their order and every field. A level-editing command: nothing in the
// game calls it at run time.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineComputer.h"

namespace crag {

class ReducePointCount : public engine::Behaviour {
 public:
  // Reduces `splineComputer` in place. False, with the spline untouched, when there is no spline, fewer than
  // three points, or a tolerance that is negative or not a number (refused with one error line: a negative
  // tolerance would split the same span forever).
  bool ReducePoints();

  // The survivors of `points` for `tolerance` (not negative); the input when it has fewer than three points.
  [[nodiscard]] static std::vector<engine::SplinePoint> Reduce(const std::vector<engine::SplinePoint>& points,
                                                               float tolerance);
  // Appends to `keep` every split point of the span first..last, left spans before right ones. Iterative, so
  // long splines cannot exhaust the stack.
  static void ReduceSpan(const std::vector<engine::SplinePoint>& points, int first, int last, float tolerance,
                         std::vector<int>& keep);
  // True for a tolerance of zero or more; else one error line and false.
  [[nodiscard]] static bool AcceptsTolerance(float tolerance);
  // Distance of p from the infinite line through a and b in the y-z plane; +inf when a and b coincide there
  // (NaN for p on that very spot).
  [[nodiscard]] static float DistanceToLine(engine::Vector3 a, engine::Vector3 b, engine::Vector3 p);

  // ---- designer data ----
  engine::Ref<engine::SplineComputer> splineComputer;
  float reductionFactor = 0.5f;
};

}  // namespace crag
