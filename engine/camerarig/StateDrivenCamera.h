#pragma once
// A virtual camera that shows one of its child cameras, picked by the state of an Animator (the one being
// blended to, during an animator transition): each instruction maps a state (name or full-path hash) to a
// child. A state without an instruction shows the child with the highest priority. Changes of child blend
// with customBlends (by the children's object names) or defaultBlend. Only direct children that are enabled
// count; ChildCameras() lists them in sibling order.

#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/camerarig/CameraBlend.h"
#include "engine/camerarig/CameraBlender.h"
#include "engine/camerarig/VirtualCameraBase.h"

namespace engine {

class StateDrivenCamera final : public VirtualCameraBase {
 public:
  struct Instruction {
    int stateHash = 0;
    Ref<VirtualCameraBase> camera;
  };

  StateDrivenCamera() = default;
  StateDrivenCamera(const StateDrivenCamera& other)
      : VirtualCameraBase(other),
        animatedTarget(other.animatedTarget),
        instructions(other.instructions),
        defaultBlend(other.defaultBlend),
        customBlends(other.customBlends) {}

  Ref<Animator> animatedTarget;
  std::vector<Instruction> instructions;
  CameraBlendDefinition defaultBlend{BlendStyle::EaseInOut, 0.5f};
  CameraBlendSettings customBlends;

  void AddInstruction(std::string_view state, VirtualCameraBase* camera);
  [[nodiscard]] const std::vector<VirtualCameraBase*>& ChildCameras();
  [[nodiscard]] VirtualCameraBase* LiveChild() const { return blender_.live(); }
  [[nodiscard]] bool IsBlending() const { return blender_.IsBlending(); }

 protected:
  void ComputeState(RigCameraState& state, const CameraUpdateContext& context) override;

 private:
  [[nodiscard]] VirtualCameraBase* Choose() const;

  std::vector<VirtualCameraBase*> children_;  // refreshed each update; keeps its capacity
  CameraBlender blender_;
};

}  // namespace engine
