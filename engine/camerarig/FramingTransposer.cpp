/*
 * Shifts a camera so that its follow target lands at the chosen screen spot and depth.
 * MutateCameraState takes the target into camera space, measures its error from the wanted point,
 * trims that by the dead zone, damps each axis and turns the move back into world space.
 */
#include "engine/camerarig/FramingTransposer.h"

#include <cmath>

#include "engine/camerarig/VirtualCamera.h"

namespace engine {

namespace {

// What is left of an error outside a dead zone of half-extent `half`.
float OutsideDeadZone(float error, float half) {
  // With half 2, an error of 5 leaves 3, -5 leaves -3 and 1.5 leaves 0, so the camera stops at the
  // zone's edge, not its centre.
  if (half <= 0.0f) return error;
  if (error > half) return error - half;
  if (error < -half) return error + half;
  return 0.0f;
}

}  // namespace

void FramingTransposer::MutateCameraState(RigCameraState& state, const VirtualCamera& camera,
                                          const CameraUpdateContext& context, bool previousValid) {
  const Transform* target = camera.follow.get();
  if (!target) return;
  const Vector3 targetPosition = target->position() + trackedObjectOffset;
  const Quaternion inverse = Quaternion::Inverse(state.rotation);
  const Vector3 local = inverse * (targetPosition - state.position);  // x right, y up, z depth

  const float halfHeight = state.lens.HalfHeightAt(cameraDistance, context.orthographic);
  const float halfWidth = halfHeight * context.aspect;
  // Maps 0..1 to -1..1 of the half extents: screenX 0.75 with halfWidth 8 puts the target at x =
  // 4.
  const Vector3 wanted((screenX - 0.5f) * 2.0f * halfWidth, (screenY - 0.5f) * 2.0f * halfHeight, cameraDistance);
  const Vector3 error = local - wanted;

  // The zone sizes are full extents, so width and height scale the half extents and depth is
  // halved.
  Vector3 move(OutsideDeadZone(error.x, deadZoneWidth * halfWidth),
               OutsideDeadZone(error.y, deadZoneHeight * halfHeight), OutsideDeadZone(error.z, deadZoneDepth * 0.5f));
  if (!previousValid) move = error;  // first frame live: frame the target exactly
  move.x *= DampFactor(xDamping, context.deltaTime, previousValid);
  move.y *= DampFactor(yDamping, context.deltaTime, previousValid);
  move.z *= DampFactor(zDamping, context.deltaTime, previousValid);
  // Moving the camera by the error shifts the target the opposite way in view, which is why the
  // move is added.
  state.position = state.position + state.rotation * move;
}

}  // namespace engine
