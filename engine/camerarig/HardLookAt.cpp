/*
 * Rewrites only the state's rotation, aiming from the position the state already holds.
 */
#include "engine/camerarig/HardLookAt.h"

#include "engine/camerarig/VirtualCamera.h"

namespace engine {

void HardLookAt::MutateCameraState(RigCameraState& state, const VirtualCamera& camera,
                                   const CameraUpdateContext& context, bool /*previousValid*/) {
  const Transform* target = camera.lookAt.get();
  if (!target) return;
  const Vector3 direction = target->position() + lookAtOffset - state.position;
  // Closer than 0.0001 units there is no usable direction, so the incoming rotation is kept.
  if (direction.sqrMagnitude() < 1e-8f) return;
  state.rotation = Quaternion::LookRotation(direction, context.worldUp);
}

}  // namespace engine
