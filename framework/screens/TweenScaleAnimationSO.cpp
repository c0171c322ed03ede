/*
 * Punches a transform's scale and reports completion, with its settings read from JSON.
 */
#include "framework/screens/TweenScaleAnimationSO.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace crag {

void TweenScaleAnimationSO::PlayTween(engine::Transform* target, engine::CanvasGroup* /*canvasGroup*/,
                                      ScreenCallback onComplete) {
  if (!target) {
    onComplete.Invoke();
    return;
  }
  // The punch swings around the scale it starts from. If an earlier one was cut off at 1.2,
  // starting there would make 1.2 the new resting size.
  target->SetLocalScale(engine::Vector3::one());
  engine::DOPunchScale(target, {targetScale, targetScale, targetScale}, tweenDuration, vibrato, elasticity)
      .SetUpdate(true)
      .OnComplete([onComplete] { onComplete.Invoke(); });
}

// An absent key keeps the field's current value.
void from_json(const nlohmann::json& json, TweenScaleAnimationSO& step) {
  step.tweenDuration = json.value("tweenDuration", step.tweenDuration);
  step.targetScale = json.value("targetScale", step.targetScale);
  step.vibrato = json.value("vibrato", step.vibrato);
  step.elasticity = json.value("elasticity", step.elasticity);
}

}  // namespace crag
