/*
 * Moves the state's position toward the follow target plus an offset, covering a damped share of
 * the gap each time.
 */
#include "engine/camerarig/Transposer.h"

#include "engine/camerarig/VirtualCamera.h"

namespace engine {

void Transposer::MutateCameraState(RigCameraState& state, const VirtualCamera& camera,
                                   const CameraUpdateContext& context, bool previousValid) {
  const Transform* target = camera.follow.get();
  if (!target) return;
  const Vector3 offset =
      bindingMode == TransposerBinding::LockToTarget ? target->rotation() * followOffset : followOffset;
  const Vector3 gap = target->position() + offset - state.position;
  // Damping runs along world axes even with LockToTarget, which only turns the offset. A gap of 4
  // with factor 0.25 moves 1.
  state.position += Vector3(gap.x * DampFactor(xDamping, context.deltaTime, previousValid),
                            gap.y * DampFactor(yDamping, context.deltaTime, previousValid),
                            gap.z * DampFactor(zDamping, context.deltaTime, previousValid));
}

}  // namespace engine
