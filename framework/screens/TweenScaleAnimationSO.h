#pragma once
// A punch of the target's local scale: set to 1, then punched by targetScale on every axis with `vibrato`
// swings and `elasticity`, springing back to 1.

#include <nlohmann/json.hpp>

#include "framework/screens/TweenAnimationSO.h"

namespace crag {

class TweenScaleAnimationSO : public TweenAnimationSO {
 public:
  void PlayTween(engine::Transform* target, engine::CanvasGroup* canvasGroup, ScreenCallback onComplete) override;

  float tweenDuration = 0.f;  // seconds
  float targetScale = 0.f;
  int vibrato = 2;
  float elasticity = 1.f;
};

void from_json(const nlohmann::json& json, TweenScaleAnimationSO& step);

}  // namespace crag
