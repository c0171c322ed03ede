/*
 * Turns two calls into animator triggers, using the Animator found on its own object at wake;
 * without one they do nothing.
 */
#include "game/levels/CheckpointAnimation.h"

namespace crag {

void CheckpointAnimation::Awake() { animator = GetComponent<engine::Animator>(); }

void CheckpointAnimation::PlayCheckpointAnimation() {
  if (engine::Animator* a = animator.get()) a->SetTrigger("CheckpointReached");
}

void CheckpointAnimation::ResetCheckpointAnimation() {
  if (engine::Animator* a = animator.get()) a->SetTrigger("Idle");
}

}  // namespace crag
