/*
 * Projects the target's world position onto the spline and stores the sample before optionally
 * applying it to this object's transform, with position and rotation switched separately.
 */
#include "engine/spline/SplineProjector.h"

#include "engine/core/Transform.h"

namespace engine {

bool SplineProjector::Project() {
  const SplineComputer* computer = spline.get();
  const Transform* target = projectTarget.get();
  if (!computer || !target) return false;
  result_ = computer->ProjectSample(target->position(), clipFrom, clipTo);
  if (applyPosition) transform()->SetPosition(result_.position);
  if (applyRotation) transform()->SetRotation(result_.rotation());
  return true;
}

}  // namespace engine
