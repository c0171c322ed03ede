/*
 * Shakes a transform's scale and reports completion, with its settings read from JSON.
 */
#include "framework/screens/TweenShakeAnimationSO.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"

namespace crag {

void TweenShakeAnimationSO::PlayTween(engine::Transform* target, engine::CanvasGroup* /*canvasGroup*/,
                                      ScreenCallback onComplete) {
  if (!target) {
    onComplete.Invoke();
    return;
  }
  // The scale is not set to 1 first: the shake plays around whatever scale the target has at this
  // moment.
  engine::DOShakeScale(target, tweenDuration, strength, vibrato, randomness, fadeOut, shakeRandomnessMode)
      .SetUpdate(true)
      .OnComplete([onComplete] { onComplete.Invoke(); });
}

void from_json(const nlohmann::json& json, TweenShakeAnimationSO& step) {
  step.tweenDuration = json.value("tweenDuration", step.tweenDuration);
  step.strength = json.value("strength", step.strength);
  step.vibrato = json.value("vibrato", step.vibrato);
  step.randomness = json.value("randomness", step.randomness);
  step.fadeOut = json.value("fadeOut", step.fadeOut);
  // An absent mode reads as "Full" and so gives no warning. Unlike the fields above, it does not
  // keep the current value: a step already set to Harmonic goes back to Full.
  const std::string mode = json.value("shakeRandomnessMode", std::string("Full"));
  if (mode == "Harmonic") {
    step.shakeRandomnessMode = engine::ShakeRandomnessMode::Harmonic;
  } else {
    if (mode != "Full") engine::Log::Warning("Unknown shake randomness mode '{}'; using Full", mode);
    step.shakeRandomnessMode = engine::ShakeRandomnessMode::Full;
  }
}

}  // namespace crag
