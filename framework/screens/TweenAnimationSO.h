#pragma once
// One step of a screen's tween animation: a designer-edited asset that starts its tween on the target it is
// given and reports completion. A step keeps no state of a play, so one asset can animate several screens at
// once. Every step runs on unscaled time, so screens animate while the game is paused.
//
// Step assets live in assets/config/<name>.json with a "type" naming the step class:
//   { "type": "TweenFadeAnimationSO", "targetAlpha": 1, "tweenDuration": 0.25 }

#include <string_view>

#include "framework/screens/ScreenCallback.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace crag {

class TweenAnimationSO : public DirtyScriptableObject {
 public:
  TweenAnimationSO() = default;
  TweenAnimationSO(const TweenAnimationSO&) = default;
  ~TweenAnimationSO() override = default;

  // Starts the step; `onComplete` (a snapshot of the caller's listeners) runs once when it has completed. A step
  // without the target it acts on completes at once, so a chain of steps never stalls.
  virtual void PlayTween(engine::Transform* target, engine::CanvasGroup* canvasGroup, ScreenCallback onComplete) = 0;

  // The step asset of that name, loaded once and shared; null with one error line when the file is missing or
  // names no known step type.
  [[nodiscard]] static TweenAnimationSO* Load(std::string_view name);
};

}  // namespace crag
