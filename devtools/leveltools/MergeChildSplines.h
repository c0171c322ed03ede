#pragma once
// Joins the control points of the splines on an object's direct children, in sibling order, into one spline on
// the object itself. Points travel in world space and whole; nothing is removed at the joins. Deeper
// descendants are not visited and the children are left as they are. A level-editing command.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineComputer.h"

namespace crag {

class MergeChildSplines : public engine::Behaviour {
 public:
  // Finds (or adds) the spline on this object and replaces its points with the children's. Refused, with one
  // error line and the object's spline untouched, when no direct child carries a spline: an authored spline
  // is never wiped by a merge of nothing. An added spline takes the first child's spline type.
  bool CreateMergedSpline();

  engine::Ref<engine::SplineComputer> splineComputer;
};

}  // namespace crag
