/*
 * Tweens the bar's fill from 0 to 1, then tells the LoadingOnFillScript on the same object, which
 * finishes the controller's own start-up step.
 */
#include "framework/loading/LoadingBarAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/loading/LoadingOnFillScript.h"

namespace crag {

void LoadingBarAnimation::Start() {
  engine::Image* image = fillImage.get();
  if (!image) {
    engine::Log::Error("Loading bar '{}' has no fill image; it ends at once", gameObject()->name());
    // The end is raised even without an image, because the controller's step waits for it.
    AnimationEnded();
    return;
  }
  image->SetFillAmount(0.f);
  // The callbacks hold Refs, not raw pointers, so an image or bar destroyed during the fill reads
  // as null and is skipped.
  engine::Ref<engine::Image> target(image);
  engine::Ref<LoadingBarAnimation> self(this);
  fill = engine::Tweens::To<float>([target] { return target ? target->fillAmount() : 1.f; },
                                   [target](float amount) {
                                     if (target) target->SetFillAmount(amount);
                                   },
                                   1.f, duration, image)
             .SetEase(engine::Ease::InOutSine)
             .OnComplete([self] {
               if (LoadingBarAnimation* bar = self.get()) bar->AnimationEnded();
             });
}

void LoadingBarAnimation::OnDisable() { fill.Kill(); }

void LoadingBarAnimation::AnimationEnded() {
  if (LoadingOnFillScript* event = GetComponent<LoadingOnFillScript>()) event->LoadingAnimationFinished();
}

}  // namespace crag
