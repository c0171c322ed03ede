/*
 * Bakes each side's corrections into the blended placement, so reading FinalPosition on the result
 * cannot add the shake twice.
 */
#include "engine/camerarig/RigCameraState.h"

namespace engine {

RigCameraState RigCameraState::Lerp(const RigCameraState& a, const RigCameraState& b, float t) {
  RigCameraState r;
  r.position = Vector3::Lerp(a.FinalPosition(), b.FinalPosition(), t);
  r.rotation = Quaternion::Slerp(a.FinalRotation(), b.FinalRotation(), t);
  r.lens = LensSettings::Lerp(a.lens, b.lens, t);
  return r;
}

}  // namespace engine
