/*
 * Switches between two animators so that one runs at a time, and reports the end of the outro
 * exactly once per play. PlayOutroAnimation marks the outro as pending and starts a routine that
 * polls the animator; that routine and OnDisable both finish through CompleteOutro, where the
 * pending flag lets the first one through and turns the second away.
 */
#include "framework/screens/NorvaneScreenUnityAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"

namespace crag {

NorvaneScreenUnityAnimation::NorvaneScreenUnityAnimation(const NorvaneScreenUnityAnimation& other)
    : engine::Behaviour(other), introAnimator(other.introAnimator), outroAnimator(other.outroAnimator) {}

void NorvaneScreenUnityAnimation::Start() {
  // The listener captures a Ref and tests it, so a copy of the callback list that outlives this
  // component calls nothing on it.
  engine::Ref<NorvaneScreenUnityAnimation> self(this);
  onIntroAnimationComplete.Add({Key(), 0}, [self] {
    if (self) self->OnAnimationCompleted();
  });
}

void NorvaneScreenUnityAnimation::OnAnimationCompleted() { engine::Log::Info("Animation Completed"); }

void NorvaneScreenUnityAnimation::PlayIntroAnimation() {
  engine::Animator* intro = introAnimator.get();
  if (!intro) return;
  if (engine::Animator* outro = outroAnimator.get()) outro->SetEnabled(false);
  intro->SetEnabled(true);
  intro->Play(0);
}

void NorvaneScreenUnityAnimation::PlayOutroAnimation() {
  engine::Animator* outro = outroAnimator.get();
  if (!outro) {
    // With no outro animator there is nothing to wait for, so listeners run here, before the
    // object goes inactive.
    const ScreenCallback callback = onOutroAnimationComplete;
    callback.Invoke();
    gameObject()->SetActive(false);
    return;
  }
  if (engine::Animator* intro = introAnimator.get()) intro->SetEnabled(false);
  outro->SetEnabled(true);
  outro->Play(0);
  // Set before the watch starts, since CompleteOutro does nothing without it. Stopping the old
  // watch keeps a repeated outro from having two routines polling.
  outroPending = true;
  StopRoutine(outroWatch);
  if (isActiveAndEnabled()) outroWatch = StartRoutine(WaitForOutroEnd());
}

engine::Routine NorvaneScreenUnityAnimation::WaitForOutroEnd() {
  co_await engine::WaitUntil{[this] { return OutroStateEnded(); }};
  // The handle is cleared before the listeners run, so one that plays the outro again does not
  // pass this still running routine to StopRoutine.
  outroWatch = {};
  CompleteOutro();
}

bool NorvaneScreenUnityAnimation::OutroStateEnded() const {
  const engine::Animator* animator = outroAnimator.get();
  if (!animator || !animator->isActiveAndEnabled()) return true;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo();
  // A normalizedTime of 1 is one full pass, so 0.99 is still playing. A looping state never counts
  // as ended here; its outro ends when the animator or this component is disabled.
  return !state.loop && state.normalizedTime >= 1.f;
}

void NorvaneScreenUnityAnimation::OnDisable() {
  // The clip hid the screen before the watch saw its end.
  if (outroPending) CompleteOutro();
}

void NorvaneScreenUnityAnimation::CompleteOutro() {
  if (!outroPending) return;
  outroPending = false;
  const ScreenCallback callback = onOutroAnimationComplete;
  callback.Invoke();
}

void NorvaneScreenUnityAnimation::StopAnimation() {
  engine::Log::Warning("NorvaneScreenUnityAnimation on '{}' cannot stop its animation; nothing was stopped",
                       gameObject()->name());
}

}  // namespace crag
