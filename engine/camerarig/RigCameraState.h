#pragma once
// The output of a virtual camera for one frame: where the camera goes, where it looks, its lens, and the
// noise offsets laid on top (kept apart so that damping works on the steady placement).

#include "engine/camerarig/LensSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct RigCameraState {
  Vector3 position{};
  Quaternion rotation = Quaternion::identity();
  LensSettings lens;
  Vector3 positionCorrection{};
  Quaternion orientationCorrection = Quaternion::identity();

  [[nodiscard]] Vector3 FinalPosition() const { return position + positionCorrection; }
  [[nodiscard]] Quaternion FinalRotation() const { return (rotation * orientationCorrection).normalized(); }

  // Blends the final placements (the result has no separate corrections).
  [[nodiscard]] static RigCameraState Lerp(const RigCameraState& a, const RigCameraState& b, float t);
};

}  // namespace engine
