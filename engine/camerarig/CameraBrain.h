#pragma once
// Sits on the object with the real Camera and, after LateUpdate each frame, makes the best virtual camera
// live (highest priority among the enabled top-level ones; the most recently enabled on a tie), blends to it
// when that changes (customBlends by object names, else defaultBlend; the first camera cuts), and writes the
// result to its own transform and to the Camera's lens. Runs on scaled time unless ignoreTimeScale.
// Without a live virtual camera the real camera is left alone.

#include "engine/camerarig/CameraBlend.h"
#include "engine/camerarig/CameraBlender.h"
#include "engine/camerarig/RigCameraState.h"
#include "engine/camerarig/VirtualCameraBase.h"
#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"

namespace engine {

class Camera;

class CameraBrain final : public Behaviour {
 public:
  CameraBrain() = default;
  CameraBrain(const CameraBrain& other)
      : Behaviour(other),
        defaultBlend(other.defaultBlend),
        customBlends(other.customBlends),
        ignoreTimeScale(other.ignoreTimeScale),
        worldUp(other.worldUp) {}
  ~CameraBrain() override;

  CameraBlendDefinition defaultBlend{BlendStyle::EaseInOut, 2.0f};
  CameraBlendSettings customBlends;
  bool ignoreTimeScale = false;
  Vector3 worldUp = Vector3::up();

  // (incoming, outgoing) when the live camera changes; outgoing is null for the first.
  Event<VirtualCameraBase*, VirtualCameraBase*> cameraActivatedEvent;

  [[nodiscard]] VirtualCameraBase* ActiveVirtualCamera() const { return blender_.live(); }
  [[nodiscard]] bool IsBlending() const { return blender_.IsBlending(); }
  [[nodiscard]] float BlendProgress() const { return blender_.Progress(); }
  [[nodiscard]] const RigCameraState& CurrentCameraState() const { return output_; }
  [[nodiscard]] Camera* OutputCamera() const;

  // The camera-rig step of the frame (CameraRigSystem calls it).
  void ManualUpdate();

  void OnEnable() override;
  void OnDisable() override;

 private:
  CameraBlender blender_;
  RigCameraState output_;
};

}  // namespace engine
