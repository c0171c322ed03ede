#pragma once
// Something a CameraBrain can make live: computes a RigCameraState once per frame. The brain considers the
// enabled top-level cameras (those with no virtual camera above them) and makes the one with the highest
// priority live; of equal priorities the most recently enabled wins. Cameras below another (the children
// of a StateDrivenCamera) are updated and chosen by their parent.

#include <cstdint>

#include "engine/camerarig/CameraUpdateContext.h"
#include "engine/camerarig/RigCameraState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class VirtualCameraBase : public Behaviour {
 public:
  VirtualCameraBase() = default;
  VirtualCameraBase(const VirtualCameraBase& other)
      : Behaviour(other), priority(other.priority), follow(other.follow), lookAt(other.lookAt) {}
  ~VirtualCameraBase() override;

  int priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;

  // The latest state (from the last update).
  [[nodiscard]] const RigCameraState& State() const { return state_; }
  // Computes this frame's state; later calls in the same frame do nothing.
  void UpdateCameraState(const CameraUpdateContext& context);
  // The next update snaps to its goal instead of damping from the last state.
  void InvalidatePreviousState() { previousStateValid_ = false; }

  [[nodiscard]] VirtualCameraBase* ParentCamera() const;
  [[nodiscard]] bool IsTopLevel() const { return ParentCamera() == nullptr; }
  [[nodiscard]] std::uint64_t ActivationOrder() const { return activation_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void ComputeState(RigCameraState& state, const CameraUpdateContext& context) = 0;
  [[nodiscard]] bool PreviousStateIsValid() const { return previousStateValid_; }

 private:
  RigCameraState state_;
  bool previousStateValid_ = false;
  int updatedFrame_ = -1;
  std::uint64_t activation_ = 0;
};

}  // namespace engine
