/*
 * Fades a canvas group with a tween that reads and writes alpha through callbacks, and loads the
 * step's settings from JSON.
 */
#include "framework/screens/TweenFadeAnimationSO.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace crag {

void TweenFadeAnimationSO::PlayTween(engine::Transform* /*target*/, engine::CanvasGroup* canvasGroup,
                                     ScreenCallback onComplete) {
  // Without a group the callback runs before PlayTween returns, so callers must be ready for that.
  if (!canvasGroup) {
    onComplete.Invoke();
    return;
  }
  // The tween outlives this call, so its callbacks hold a Ref and test it on each use instead of
  // keeping the raw pointer.
  engine::Ref<engine::CanvasGroup> group(canvasGroup);
  engine::Tweens::To<float>([group] { return group ? group->alpha() : 0.f; },
                            [group](float alpha) {
                              if (group) group->SetAlpha(alpha);
                            },
                            targetAlpha, tweenDuration, canvasGroup)
      .SetUpdate(true)
      .OnComplete([onComplete] { onComplete.Invoke(); });
}

void from_json(const nlohmann::json& json, TweenFadeAnimationSO& step) {
  step.targetAlpha = json.value("targetAlpha", step.targetAlpha);
  step.tweenDuration = json.value("tweenDuration", step.tweenDuration);
}

}  // namespace crag
