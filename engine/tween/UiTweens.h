#pragma once
// UI shortcuts: canvas-group fades, graphic (image, text) colour and alpha, image fill. Header-only, so
// engine_tween does not depend on the UI module; code that includes this links engine_ui anyway. Each tween's
// target is the component it writes, so it dies with it. A null component logs a warning and gives an
// inactive handle.

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace detail {
inline bool CheckUiTarget(const void* target, const char* what) {
  if (target) return true;
  Log::Warning("{} on a null component; nothing tweened", what);
  return false;
}
}  // namespace detail

// Canvas-group alpha from its current value.
inline Tween DOFade(CanvasGroup* group, float endAlpha, float duration) {
  if (!detail::CheckUiTarget(group, "DOFade")) return {};
  return Tweens::To<float>([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, endAlpha,
                           duration, group);
}

// The alpha of an image's or a text's colour.
inline Tween DOFade(Graphic* graphic, float endAlpha, float duration) {
  if (!detail::CheckUiTarget(graphic, "DOFade")) return {};
  return Tweens::To<float>([graphic] { return graphic->color().a; }, [graphic](float a) { graphic->SetAlpha(a); },
                           endAlpha, duration, graphic);
}

inline Tween DOColor(Graphic* graphic, Color end, float duration) {
  if (!detail::CheckUiTarget(graphic, "DOColor")) return {};
  return Tweens::To<Color>([graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); }, end,
                           duration, graphic);
}

inline Tween DOFillAmount(Image* image, float end, float duration) {
  if (!detail::CheckUiTarget(image, "DOFillAmount")) return {};
  return Tweens::To<float>([image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, end,
                           duration, image);
}

}  // namespace engine
