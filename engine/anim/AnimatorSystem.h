#pragma once
// Advances every active and enabled Animator at the animator point of the frame, in creation order, on scaled
// or unscaled time as each asks. Animators join in OnEnable and leave in OnDisable; one enabled during the walk
// starts in the next frame.

#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class Animator;

class AnimatorSystem final : public WorldSystem {
 public:
  void Register(Animator* animator);
  void Unregister(Animator* animator);
  void OnAnimators() override;
  [[nodiscard]] std::size_t Count() const;

 private:
  std::vector<Animator*> animators_;
  std::vector<Animator*> joining_;
  bool walking_ = false;
};

}  // namespace engine
