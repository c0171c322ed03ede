#pragma once
// A checkpoint flag's animation: "CheckpointReached" when the distance meter passes the stage checkpoint, "Idle"
// when it re-arms.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace crag {

class CheckpointAnimation : public engine::Behaviour {
 public:
  void PlayCheckpointAnimation();
  void ResetCheckpointAnimation();

  void Awake() override;

 private:
  engine::Ref<engine::Animator> animator;
};

}  // namespace crag
