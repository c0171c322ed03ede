#pragma once
// A virtual camera: starts from its own transform and lens, then runs its stage components (a Body such as
// FramingTransposer, an Aim such as HardLookAt, a Noise such as NoisePerlin). It moves its own transform to
// the placement the stages chose (before noise), so damping carries on from there next frame.

#include <vector>

#include "engine/camerarig/CameraStage.h"
#include "engine/camerarig/LensSettings.h"
#include "engine/camerarig/VirtualCameraBase.h"

namespace engine {

class VirtualCamera final : public VirtualCameraBase {
 public:
  VirtualCamera() = default;
  VirtualCamera(const VirtualCamera& other) : VirtualCameraBase(other), lens(other.lens) {}

  LensSettings lens;

  // A stage component on this camera's object (the framing, the noise ...), or null.
  template <class T>
  [[nodiscard]] T* GetStage() const {
    return GetComponent<T>();
  }

 protected:
  void ComputeState(RigCameraState& state, const CameraUpdateContext& context) override;

 private:
  std::vector<CameraStage*> stages_;  // refilled each frame; keeps its capacity
};

}  // namespace engine
