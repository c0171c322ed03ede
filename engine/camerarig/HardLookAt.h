#pragma once
// Aim stage: turns the camera to face its look-at target (plus an offset), keeping world up up.

#include "engine/camerarig/CameraStage.h"
#include "engine/math/Vector3.h"

namespace engine {

class HardLookAt final : public CameraStage {
 public:
  HardLookAt() = default;
  HardLookAt(const HardLookAt& other) = default;

  Vector3 lookAtOffset{};

  [[nodiscard]] CameraStageKind Stage() const override { return CameraStageKind::Aim; }
  void MutateCameraState(RigCameraState& state, const VirtualCamera& camera, const CameraUpdateContext& context,
                         bool previousValid) override;
};

}  // namespace engine
