/*
 * Plays three scale tweens one after another, each started from the completion callback of the one
 * before, and reads their durations, targets and eases from JSON.
 */
#include "framework/screens/TweenScaleInAndVobbleAnim.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"

namespace crag {

// With targets 1.1 and 0.95 and durations 0.2, 0.1 and 0.1, the scale goes 1, 1.1, 0.95, 1 and
// onComplete runs after 0.4 s.
void TweenScaleInAndVobbleAnim::PlayTween(engine::Transform* target, engine::CanvasGroup* /*canvasGroup*/,
                                          ScreenCallback onComplete) {
  if (!target) {
    onComplete.Invoke();
    return;
  }
  target->SetLocalScale(engine::Vector3::one());
  // Each stage starts from the previous one's completion; killing the target's tweens ends the chain quietly.
  engine::Ref<engine::Transform> t(target);
  // The later stages start after this call has returned, so their settings are copied into locals
  // that the callbacks capture by value. They need no access to the step then, and a change to its
  // fields does not reach a chain already under way.
  const float downScale = scaleDownTargetScale, downDuration = scaleDownDuration, normalDuration = scaleToNormalDuration;
  const engine::Ease downEase = scaleDownEase, normalEase = scaleToNormalEase;
  engine::DOScale(target, scaleUpTargetScale, scaleUpDuration)
      .SetEase(scaleUpEase)
      .SetUpdate(true)
      .OnComplete([t, downScale, downDuration, normalDuration, downEase, normalEase, onComplete] {
        // If the target is gone by now the chain ends here, and onComplete is not called.
        if (!t) return;
        engine::DOScale(t.get(), downScale, downDuration)
            .SetEase(downEase)
            .SetUpdate(true)
            .OnComplete([t, normalDuration, normalEase, onComplete] {
              if (!t) return;
              engine::DOScale(t.get(), 1.f, normalDuration)
                  .SetEase(normalEase)
                  .SetUpdate(true)
                  .OnComplete([onComplete] { onComplete.Invoke(); });
            });
      });
}

// An absent key returns the fallback silently. A name that is not known, or a value that is not a
// string, such as 5, returns it with a warning.
engine::Ease EaseFromJson(const nlohmann::json& json, const char* key, engine::Ease fallback) {
  auto it = json.find(key);
  if (it == json.end()) return fallback;
  // The type is tested first because get<std::string>() throws on any other JSON type; the warning
  // uses dump(), which can print them all.
  if (it->is_string()) {
    if (std::optional<engine::Ease> ease = engine::EaseFromName(it->get<std::string>())) return *ease;
  }
  engine::Log::Warning("Unknown ease {} for '{}'; keeping {}", it->dump(), key, engine::EaseName(fallback));
  return fallback;
}

void from_json(const nlohmann::json& json, TweenScaleInAndVobbleAnim& step) {
  step.scaleUpDuration = json.value("scaleUpDuration", step.scaleUpDuration);
  step.scaleUpTargetScale = json.value("scaleUpTargetScale", step.scaleUpTargetScale);
  step.scaleDownTargetScale = json.value("scaleDownTargetScale", step.scaleDownTargetScale);
  step.scaleDownDuration = json.value("scaleDownDuration", step.scaleDownDuration);
  step.scaleToNormalDuration = json.value("scaleToNormalDuration", step.scaleToNormalDuration);
  // The current ease is passed as the fallback, so a key that is absent or unknown leaves the
  // field unchanged.
  step.scaleUpEase = EaseFromJson(json, "scaleUpEase", step.scaleUpEase);
  step.scaleDownEase = EaseFromJson(json, "scaleDownEase", step.scaleDownEase);
  step.scaleToNormalEase = EaseFromJson(json, "scaleToNormalEase", step.scaleToNormalEase);
}

}  // namespace crag
