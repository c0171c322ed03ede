#pragma once
// A screen animation made of two animator state machines: showing enables the intro one (and disables the outro
// one) and plays its current state from the start; hiding does the opposite. The outro clip is expected to hide
// the screen itself; without an outro state machine the screen is hidden at once.
//
// OnOutroAnimationComplete runs once the outro has really ended: when its state has played through, or when the
// clip deactivates the object, whichever comes first (at once when there is no outro state machine). The
// component never calls OnIntroAnimationComplete itself.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/screens/INorvaneScreenAnimation.h"

namespace crag {

class NorvaneScreenUnityAnimation : public engine::Behaviour, public INorvaneScreenAnimation {
 public:
  NorvaneScreenUnityAnimation() = default;
  NorvaneScreenUnityAnimation(const NorvaneScreenUnityAnimation& other);

  [[nodiscard]] ScreenCallback& OnIntroAnimationComplete() override { return onIntroAnimationComplete; }
  [[nodiscard]] ScreenCallback& OnOutroAnimationComplete() override { return onOutroAnimationComplete; }
  void PlayIntroAnimation() override;
  void PlayOutroAnimation() override;
  // Not supported: logs one warning and stops nothing.
  void StopAnimation() override;
  // Logs "Animation Completed".
  void OnAnimationCompleted();

  [[nodiscard]] engine::Animator* IntroAnimator() const { return introAnimator.get(); }
  [[nodiscard]] engine::Animator* OutroAnimator() const { return outroAnimator.get(); }

  void Start() override;
  void OnDisable() override;

  // ---- designer data ----
  engine::Ref<engine::Animator> introAnimator;
  engine::Ref<engine::Animator> outroAnimator;

 private:
  engine::Routine WaitForOutroEnd();
  [[nodiscard]] bool OutroStateEnded() const;
  void CompleteOutro();

  ScreenCallback onIntroAnimationComplete;
  ScreenCallback onOutroAnimationComplete;
  bool outroPending = false;
  engine::RoutineHandle outroWatch;
};

}  // namespace crag
