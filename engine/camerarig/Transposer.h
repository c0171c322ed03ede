#pragma once
// Body stage: holds the camera at followOffset from the follow target (in world axes, or in the target's own
// axes with LockToTarget), closing gaps with per-axis damping (seconds to close 99%; 0 = at once).

#include <cstdint>

#include "engine/camerarig/CameraStage.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TransposerBinding : std::uint8_t { WorldSpace, LockToTarget };

class Transposer final : public CameraStage {
 public:
  Transposer() = default;
  Transposer(const Transposer& other) = default;

  Vector3 followOffset{0.0f, 0.0f, -10.0f};
  TransposerBinding bindingMode = TransposerBinding::WorldSpace;
  float xDamping = 1.0f;
  float yDamping = 1.0f;
  float zDamping = 1.0f;

  [[nodiscard]] CameraStageKind Stage() const override { return CameraStageKind::Body; }
  void MutateCameraState(RigCameraState& state, const VirtualCamera& camera, const CameraUpdateContext& context,
                         bool previousValid) override;
};

}  // namespace engine
