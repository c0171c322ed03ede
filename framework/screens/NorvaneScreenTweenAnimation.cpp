/*
 * Plays a screen's intro and outro as lists of tween steps on one transform and one canvas group.
 * Each step gets a callback holding this component's own listener, so a finished step leads back
 * into OnIntroTweenComplete or OnOutroTweenComplete, which start the next step or end the run.
 * OnEnable registers those listeners and must therefore have run before a play call. The extra
 * callbacks fire at the end of a run and are emptied each time.
 */
#include "framework/screens/NorvaneScreenTweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

namespace crag {

// Copies the designer's fields only. Callbacks and counters start fresh, and the copy registers
// its own listeners in OnEnable.
NorvaneScreenTweenAnimation::NorvaneScreenTweenAnimation(const NorvaneScreenTweenAnimation& other)
    : engine::Behaviour(other),
      targetTransform(other.targetTransform),
      targetCanvasGroup(other.targetCanvasGroup),
      introAnimations(other.introAnimations),
      outroAnimations(other.outroAnimations),
      playSimultaneously(other.playSimultaneously) {}

void NorvaneScreenTweenAnimation::OnEnable() {
  // Listeners reach the component through a handle: a step may complete after the component is gone.
  engine::Ref<NorvaneScreenTweenAnimation> self(this);
  onIntroAnimationComplete.Add(KeyOf(IntroTweenSlot), [self] {
    if (self) self->OnIntroTweenComplete();
  });
  onOutroAnimationComplete.Add(KeyOf(OutroTweenSlot), [self] {
    if (self) self->OnOutroTweenComplete();
  });
  // EndOutro empties this callback, so the listener serves one outro and returns with the next
  // OnEnable.
  onOutroAnimationCompleteExtra.Add(KeyOf(DeactivateSlot), [self] {
    if (self) self->DeactivateOnOutroComplete();
  });
}

void NorvaneScreenTweenAnimation::OnDisable() {
  // Removal by key takes out just this component's listeners and leaves those added by others.
  onIntroAnimationComplete.Remove(KeyOf(IntroTweenSlot));
  onOutroAnimationComplete.Remove(KeyOf(OutroTweenSlot));
  onOutroAnimationCompleteExtra.Remove(KeyOf(DeactivateSlot));
}

void NorvaneScreenTweenAnimation::KillTargetTweens() {
  engine::Tweens::Kill(targetTransform.get());
  engine::Tweens::Kill(targetCanvasGroup.get());
}

void NorvaneScreenTweenAnimation::PlayIntroAnimation() {
  // An outro still running would otherwise move the same targets against the intro.
  KillTargetTweens();
  // Progress left by an interrupted run must not count towards this one.
  _introIndex = 0;
  _introCompletedCount = 0;
  if (playSimultaneously) {
    PlayIntroAnimationsSimultaneously();
  } else {
    PlayIntroAnimationsSequentially();
  }
}

void NorvaneScreenTweenAnimation::PlayOutroAnimation() {
  KillTargetTweens();
  _outroIndex = 0;
  if (playSimultaneously) {
    PlayOutroAnimationsSimultaneously();
  } else {
    PlayOutroAnimationsSequentially();
  }
}

void NorvaneScreenTweenAnimation::StopAnimation() { engine::Log::Info("Stop Tween Animation"); }

// Invoking onComplete is what advances a run. For a missing step that happens inside this call, so
// in a sequence the next step starts before PlayStep returns.
void NorvaneScreenTweenAnimation::PlayStep(const engine::Ref<TweenAnimationSO>& step, const ScreenCallback& onComplete) {
  if (TweenAnimationSO* asset = step.get()) {
    asset->PlayTween(targetTransform.get(), targetCanvasGroup.get(), onComplete);
  } else {
    onComplete.Invoke();  // a missing step counts as done, so the rest still plays
  }
}

void NorvaneScreenTweenAnimation::PlayIntroAnimationsSimultaneously() {
  // Without steps nothing would ever report completion, so the run ends at once.
  if (introAnimations.empty()) {
    EndIntro();
    return;
  }
  // A copy, because a missing step completes inside the loop and its listeners may change the
  // list.
  const std::vector<engine::Ref<TweenAnimationSO>> steps = introAnimations;
  for (const auto& step : steps) PlayStep(step, onIntroAnimationComplete);
}

void NorvaneScreenTweenAnimation::PlayIntroAnimationsSequentially() {
  if (introAnimations.empty()) {
    EndIntro();
    return;
  }
  // Starts just the first step; OnIntroTweenComplete starts the others one by one.
  PlayStep(introAnimations[0], onIntroAnimationComplete);
}

void NorvaneScreenTweenAnimation::PlayOutroAnimationsSimultaneously() {
  if (outroAnimations.empty()) {
    EndOutro(true);
    return;
  }
  const std::vector<engine::Ref<TweenAnimationSO>> steps = outroAnimations;
  for (const auto& step : steps) PlayStep(step, onOutroAnimationComplete);
}

void NorvaneScreenTweenAnimation::PlayOutroAnimationsSequentially() {
  if (outroAnimations.empty()) {
    EndOutro(true);
    return;
  }
  PlayStep(outroAnimations[0], onOutroAnimationComplete);
}

void NorvaneScreenTweenAnimation::OnIntroTweenComplete() {
  if (playSimultaneously) {
    // With three steps, the first two completions count to 1 and 2 and return; the third reaches 3
    // and ends the intro.
    if (++_introCompletedCount < static_cast<int>(introAnimations.size())) return;
    _introCompletedCount = 0;
  } else {
    // The index is raised first: with two steps, the first completion gives 1 and plays the second
    // step, and the next gives 2 and ends the intro.
    if (++_introIndex < static_cast<int>(introAnimations.size())) {
      PlayStep(introAnimations[static_cast<std::size_t>(_introIndex)], onIntroAnimationComplete);
      return;
    }
    _introIndex = 0;
  }
  EndIntro();
}

void NorvaneScreenTweenAnimation::OnOutroTweenComplete() {
  if (playSimultaneously) {
    EndOutro(false);
    return;
  }
  // Same stepping as the intro: with three steps, completions give 1 and 2, which play, then 3,
  // which ends the outro.
  if (++_outroIndex < static_cast<int>(outroAnimations.size())) {
    PlayStep(outroAnimations[static_cast<std::size_t>(_outroIndex)], onOutroAnimationComplete);
    return;
  }
  _outroIndex = 0;
  EndOutro(true);
}

void NorvaneScreenTweenAnimation::EndIntro() {
  // Cleared before the call, so a listener that subscribes again from inside it is kept for the next intro.
  const ScreenCallback extra = onIntroAnimationCompleteExtra;
  onIntroAnimationCompleteExtra.Clear();
  extra.Invoke();
}

// With deactivate set, the object is hidden directly, even if the extra callback no longer holds
// the deactivating listener.
void NorvaneScreenTweenAnimation::EndOutro(bool deactivate) {
  // Invoked from a copy because deactivating the object can run OnDisable, which removes a
  // listener from the member during the call.
  const ScreenCallback extra = onOutroAnimationCompleteExtra;
  onOutroAnimationCompleteExtra.Clear();
  extra.Invoke();
  if (deactivate) DeactivateOnOutroComplete();
}

void NorvaneScreenTweenAnimation::DeactivateOnOutroComplete() {
  // An extra listener may already have had the component destroyed.
  if (gameObject() && !IsDestroyPending()) gameObject()->SetActive(false);
}

}  // namespace crag
