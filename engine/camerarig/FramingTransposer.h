#pragma once
// Body stage: keeps the follow target at a screen position (screenX, screenY: 0..1 of the view, 0.5 the
// centre, y up) and cameraDistance units in front of the camera, without turning the camera. Inside the
// dead zone (a fraction of the screen, or units of depth) the target may drift freely; beyond it the camera
// closes the gap with the per-axis damping (seconds to close 99% of it; 0 = at once).

#include "engine/camerarig/CameraStage.h"
#include "engine/math/Vector3.h"

namespace engine {

class FramingTransposer final : public CameraStage {
 public:
  FramingTransposer() = default;
  FramingTransposer(const FramingTransposer& other) = default;

  float screenX = 0.5f;
  float screenY = 0.5f;
  float cameraDistance = 10.0f;
  float deadZoneWidth = 0.0f;   // fraction of the screen width
  float deadZoneHeight = 0.0f;  // fraction of the screen height
  float deadZoneDepth = 0.0f;   // units
  float xDamping = 1.0f;
  float yDamping = 1.0f;
  float zDamping = 1.0f;
  Vector3 trackedObjectOffset{};  // world units added to the target's position

  [[nodiscard]] CameraStageKind Stage() const override { return CameraStageKind::Body; }
  void MutateCameraState(RigCameraState& state, const VirtualCamera& camera, const CameraUpdateContext& context,
                         bool previousValid) override;
};

}  // namespace engine
