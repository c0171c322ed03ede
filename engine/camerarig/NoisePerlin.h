#pragma once
// Noise stage: Perlin-noise shake of position and rotation, sized by amplitudeGain and sped up by
// frequencyGain over the profile's per-axis amplitudes (units, degrees) and frequencies (Hz). A gain of 0 is
// still. The offsets go into the state's corrections, so the steady placement underneath is not disturbed.
// Noise time follows the brain's clock (it freezes at time scale 0 unless the brain ignores time scale).

#include "engine/camerarig/CameraStage.h"
#include "engine/math/Vector3.h"

namespace engine {

struct NoiseProfile {
  Vector3 positionAmplitude{0.1f, 0.1f, 0.05f};
  Vector3 positionFrequency{2.5f, 2.7f, 2.2f};
  Vector3 rotationAmplitude{0.7f, 0.7f, 1.0f};
  Vector3 rotationFrequency{2.0f, 2.3f, 1.9f};
};

class NoisePerlin final : public CameraStage {
 public:
  NoisePerlin() = default;
  NoisePerlin(const NoisePerlin& other) = default;

  NoiseProfile profile;
  float amplitudeGain = 1.0f;
  float frequencyGain = 1.0f;
  // Where in the noise this camera reads; cameras with different seeds shake differently.
  float seed = 0.0f;

  [[nodiscard]] CameraStageKind Stage() const override { return CameraStageKind::Noise; }
  void MutateCameraState(RigCameraState& state, const VirtualCamera& camera, const CameraUpdateContext& context,
                         bool previousValid) override;

 private:
  float time_ = 0.0f;
};

}  // namespace engine
