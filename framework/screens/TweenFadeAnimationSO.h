#pragma once
// Fades the canvas group's alpha from its current value to targetAlpha.

#include <nlohmann/json.hpp>

#include "framework/screens/TweenAnimationSO.h"

namespace crag {

class TweenFadeAnimationSO : public TweenAnimationSO {
 public:
  void PlayTween(engine::Transform* target, engine::CanvasGroup* canvasGroup, ScreenCallback onComplete) override;

  float targetAlpha = 0.f;
  float tweenDuration = 0.f;  // seconds
};

void from_json(const nlohmann::json& json, TweenFadeAnimationSO& step);

}  // namespace crag
