#pragma once
// The usual screen animation: a list of tween steps played when the screen is shown (intro) and another when it
// is hidden (outro), one after another or all at once, on real time. At the end of the outro the component
// deactivates its own object, which is how the screen it sits on becomes hidden.
//
// OnIntroAnimationComplete / OnOutroAnimationComplete hear every completed step. The Extra callbacks are
// one-shot: called once when the whole intro (or the outro) has ended, then cleared; a screen's controller sets
// them before the play it wants to hear. Played all at once, the intro ends with its last step and the outro
// with its first.
//
// Every play first stops the tweens still running on the targets and starts from the first step, so a hide in
// the middle of an intro (or a show during an outro) never leaves a chain half-played. An empty list ends at once
// (an empty outro hides the screen at once).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/INorvaneScreenAnimation.h"
#include "framework/screens/TweenAnimationSO.h"

namespace crag {

class NorvaneScreenTweenAnimation : public engine::Behaviour, public INorvaneScreenAnimation {
 public:
  NorvaneScreenTweenAnimation() = default;
  // Designer fields only; the copy's callbacks start empty.
  NorvaneScreenTweenAnimation(const NorvaneScreenTweenAnimation& other);

  [[nodiscard]] ScreenCallback& OnIntroAnimationComplete() override { return onIntroAnimationComplete; }
  [[nodiscard]] ScreenCallback& OnOutroAnimationComplete() override { return onOutroAnimationComplete; }
  [[nodiscard]] ScreenCallback& OnIntroAnimationCompleteExtra() { return onIntroAnimationCompleteExtra; }
  [[nodiscard]] ScreenCallback& OnOutroAnimationCompleteExtra() { return onOutroAnimationCompleteExtra; }

  void PlayIntroAnimation() override;
  void PlayOutroAnimation() override;
  // Logs "Stop Tween Animation"; stops nothing.
  void StopAnimation() override;

  [[nodiscard]] int IntroIndex() const { return _introIndex; }
  [[nodiscard]] int OutroIndex() const { return _outroIndex; }

  void OnEnable() override;
  void OnDisable() override;

  // ---- designer data ----
  engine::Ref<engine::Transform> targetTransform;     // scale and shake steps
  engine::Ref<engine::CanvasGroup> targetCanvasGroup;  // fade steps
  std::vector<engine::Ref<TweenAnimationSO>> introAnimations;
  std::vector<engine::Ref<TweenAnimationSO>> outroAnimations;
  bool playSimultaneously = false;

 private:
  enum Slot : int { IntroTweenSlot = 0, OutroTweenSlot = 1, DeactivateSlot = 2 };

  void PlayIntroAnimationsSimultaneously();
  void PlayIntroAnimationsSequentially();
  void PlayOutroAnimationsSimultaneously();
  void PlayOutroAnimationsSequentially();
  void PlayStep(const engine::Ref<TweenAnimationSO>& step, const ScreenCallback& onComplete);
  void OnIntroTweenComplete();
  void OnOutroTweenComplete();
  void EndIntro();
  void EndOutro(bool deactivate);
  void DeactivateOnOutroComplete();
  void KillTargetTweens();
  [[nodiscard]] ScreenCallback::Key KeyOf(Slot slot) const { return {Key(), slot}; }

  int _introIndex = 0;
  int _outroIndex = 0;
  int _introCompletedCount = 0;
  ScreenCallback onIntroAnimationComplete;
  ScreenCallback onIntroAnimationCompleteExtra;
  ScreenCallback onOutroAnimationComplete;
  ScreenCallback onOutroAnimationCompleteExtra;
};

}  // namespace crag
