#pragma once
// Shakes the target's local scale (uniform strength, `vibrato` swings, `randomness` in degrees, optionally
// fading out); the scale returns to where it started.

#include <nlohmann/json.hpp>

#include "engine/tween/TweenTypes.h"
#include "framework/screens/TweenAnimationSO.h"

namespace crag {

class TweenShakeAnimationSO : public TweenAnimationSO {
 public:
  void PlayTween(engine::Transform* target, engine::CanvasGroup* canvasGroup, ScreenCallback onComplete) override;

  float tweenDuration = 0.f;  // seconds
  float strength = 0.f;
  int vibrato = 0;
  float randomness = 0.f;     // degrees
  bool fadeOut = false;
  engine::ShakeRandomnessMode shakeRandomnessMode = engine::ShakeRandomnessMode::Full;
};

void from_json(const nlohmann::json& json, TweenShakeAnimationSO& step);

}  // namespace crag
