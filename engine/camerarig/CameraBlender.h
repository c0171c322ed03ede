#pragma once
// The hand-over between live cameras, shared by the brain and the state-driven camera. The outgoing camera
// keeps moving during a blend (it is still updated); a switch during a blend starts from the blended picture
// of that moment, frozen, so nothing jumps.

#include "engine/camerarig/CameraBlend.h"
#include "engine/camerarig/RigCameraState.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCameraBase;

class CameraBlender {
 public:
  // Makes `incoming` live; the first camera ever, a cut blend or a null incoming switch at once.
  void SetLive(VirtualCameraBase* incoming, const CameraBlendDefinition& blend);
  // Advances the blend by deltaTime and writes the picture; false when no camera is live.
  bool Update(float deltaTime, RigCameraState& out);

  [[nodiscard]] VirtualCameraBase* live() const { return live_.get(); }
  [[nodiscard]] bool IsBlending() const { return blending_; }
  // 0..1 of the running blend (1 when none).
  [[nodiscard]] float Progress() const;
  [[nodiscard]] const CameraBlendDefinition& blend() const { return blend_; }

 private:
  Ref<VirtualCameraBase> live_;
  Ref<VirtualCameraBase> from_;
  RigCameraState fromSnapshot_;
  bool fromIsSnapshot_ = false;
  bool blending_ = false;
  CameraBlendDefinition blend_;
  float elapsed_ = 0.0f;
  RigCameraState lastOutput_;
  bool hasOutput_ = false;
};

}  // namespace engine
