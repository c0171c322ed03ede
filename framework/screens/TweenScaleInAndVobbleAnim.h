#pragma once
// Scale in with a wobble: from 1 up to scaleUpTargetScale, down to scaleDownTargetScale, back to 1, each stage
// with its own duration and ease; completes after the third stage.

#include <nlohmann/json.hpp>

#include "engine/tween/Ease.h"
#include "framework/screens/TweenAnimationSO.h"

namespace crag {

class TweenScaleInAndVobbleAnim : public TweenAnimationSO {
 public:
  void PlayTween(engine::Transform* target, engine::CanvasGroup* canvasGroup, ScreenCallback onComplete) override;

  float scaleUpDuration = 0.f;
  float scaleUpTargetScale = 0.f;
  float scaleDownTargetScale = 0.f;
  float scaleDownDuration = 0.f;
  float scaleToNormalDuration = 0.f;
  engine::Ease scaleUpEase = engine::Ease::Unset;
  engine::Ease scaleDownEase = engine::Ease::Unset;
  engine::Ease scaleToNormalEase = engine::Ease::Unset;
};

void from_json(const nlohmann::json& json, TweenScaleInAndVobbleAnim& step);
// An ease by its name ("OutBack"); an unknown name keeps `fallback` with one warning.
[[nodiscard]] engine::Ease EaseFromJson(const nlohmann::json& json, const char* key, engine::Ease fallback);

}  // namespace crag
