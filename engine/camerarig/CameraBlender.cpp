/*
 * Mixes the outgoing and incoming camera states into one picture. SetLive records where a blend
 * starts; each Update advances the clock, reads the states and keeps the result in lastOutput_,
 * from which an interrupted blend continues.
 */
#include "engine/camerarig/CameraBlender.h"

#include <algorithm>

#include "engine/camerarig/VirtualCameraBase.h"

namespace engine {

void CameraBlender::SetLive(VirtualCameraBase* incoming, const CameraBlendDefinition& blend) {
  VirtualCameraBase* outgoing = live_.get();
  if (incoming == outgoing) return;
  live_ = incoming;
  // Until Update has run once there is no picture to blend from. IsCut also covers a time of zero
  // or less, which keeps the divisions by blend_.time away from zero.
  if (!incoming || !outgoing || !hasOutput_ || blend.IsCut()) {
    blending_ = false;
    return;
  }
  if (blending_) {
    fromSnapshot_ = lastOutput_;
    fromIsSnapshot_ = true;
    from_ = nullptr;
  } else {
    from_ = outgoing;
    fromIsSnapshot_ = false;
  }
  blend_ = blend;
  elapsed_ = 0.0f;
  blending_ = true;
}

bool CameraBlender::Update(float deltaTime, RigCameraState& out) {
  VirtualCameraBase* to = live_.get();
  if (!to) return false;
  if (blending_) {
    elapsed_ += std::max(0.0f, deltaTime);
    if (!fromIsSnapshot_ && !from_) {
      // The outgoing camera is gone: blend on from where the picture was.
      fromSnapshot_ = lastOutput_;
      fromIsSnapshot_ = true;
    }
    const RigCameraState& from = fromIsSnapshot_ ? fromSnapshot_ : from_->State();
    // The ratio can pass 1 on the last step; Weight clamps it.
    out = RigCameraState::Lerp(from, to->State(), blend_.Weight(elapsed_ / blend_.time));
    if (elapsed_ >= blend_.time) blending_ = false;
  } else {
    out = to->State();
  }
  lastOutput_ = out;
  hasOutput_ = true;
  return true;
}

float CameraBlender::Progress() const { return blending_ ? std::clamp(elapsed_ / blend_.time, 0.0f, 1.0f) : 1.0f; }

}  // namespace engine
