#pragma once
// A part of a VirtualCamera's pipeline, a component beside it: Body stages place the camera (framing,
// follow offset), Aim stages turn it (look at), Noise stages shake it. They run in that order each frame.

#include <cstdint>

#include "engine/camerarig/CameraUpdateContext.h"
#include "engine/camerarig/RigCameraState.h"
#include "engine/core/Behaviour.h"

namespace engine {

class VirtualCamera;

enum class CameraStageKind : std::uint8_t { Body, Aim, Noise };

class CameraStage : public Behaviour {
 public:
  CameraStage() = default;
  CameraStage(const CameraStage& other) = default;
  ~CameraStage() override = default;

  [[nodiscard]] virtual CameraStageKind Stage() const = 0;
  // previousValid: false on the first frame live (and after a warp), when damping should snap.
  virtual void MutateCameraState(RigCameraState& state, const VirtualCamera& camera, const CameraUpdateContext& context,
                                 bool previousValid) = 0;

 protected:
  // Fraction of a gap to close this step so that 99% of it closes in `damping` seconds (1 = snap).
  [[nodiscard]] static float DampFactor(float damping, float deltaTime, bool previousValid);
};

}  // namespace engine
