/*
 * Keeps the list of Animators sorted by sequence number and advances each once per frame.
 * Animators may enable or disable others while being advanced, so during the walk the list never
 * changes size: newcomers wait in joining_ and leavers become null. Both are settled when the walk
 * ends.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
bool ByCreation(const Animator* a, const Animator* b) { return a->Sequence() < b->Sequence(); }
}  // namespace

void AnimatorSystem::Register(Animator* animator) {
  // Registering twice has no effect, whichever list holds the animator.
  if (std::find(animators_.begin(), animators_.end(), animator) != animators_.end()) return;
  if (std::find(joining_.begin(), joining_.end(), animator) != joining_.end()) return;
  if (walking_) {
    joining_.push_back(animator);
    return;
  }
  animators_.insert(std::upper_bound(animators_.begin(), animators_.end(), animator, ByCreation), animator);
}

void AnimatorSystem::Unregister(Animator* animator) {
  // Covers an animator that joins and leaves within the same walk.
  std::erase(joining_, animator);
  auto it = std::find(animators_.begin(), animators_.end(), animator);
  if (it == animators_.end()) return;
  if (walking_) {
    *it = nullptr;  // compacted after the walk
  } else {
    animators_.erase(it);
  }
}

void AnimatorSystem::OnAnimators() {
  walking_ = true;
  const float scaled = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    if (a) a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
  }
  walking_ = false;
  // Nulls must go before the insertions, since ByCreation dereferences the entries it compares.
  std::erase(animators_, nullptr);
  for (Animator* a : joining_) {
    animators_.insert(std::upper_bound(animators_.begin(), animators_.end(), a, ByCreation), a);
  }
  joining_.clear();
}

std::size_t AnimatorSystem::Count() const { return animators_.size() + joining_.size(); }

}  // namespace engine
