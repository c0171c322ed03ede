#pragma once
// The loading bar's fill animation: fills the bar from empty to full over `duration` seconds and, at its end,
// raises the bar's animation event (LoadingOnFillScript::LoadingAnimationFinished on the same object).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace crag {

class LoadingBarAnimation : public engine::Behaviour {
 public:
  LoadingBarAnimation() = default;
  LoadingBarAnimation(const LoadingBarAnimation& other)
      : engine::Behaviour(other), fillImage(other.fillImage), duration(other.duration) {}

  void Start() override;
  void OnDisable() override;

  engine::Ref<engine::Image> fillImage;
  float duration = 1.5f;  // seconds of game time

 private:
  void AnimationEnded();
  engine::Tween fill;
};

}  // namespace crag
