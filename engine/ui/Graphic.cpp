/*
 * Runs the tint fade as a small state machine: CrossFadeColor records the end points and
 * AdvanceFade moves tint_ between them until the time is up. The base colour is left alone
 * throughout. Enabling and disabling claim and release the rect's single graphic slot.
 */
#include "engine/ui/Graphic.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMaterial.h"

namespace engine {

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  if (!useAlpha) target.a = tint_.a;
  // Also keeps AdvanceFade from dividing by a zero duration; a fade already running is cancelled.
  if (duration <= 0.f) {
    tint_ = target;
    fading_ = false;
    return;
  }
  // Starts from the tint as it is now, so interrupting a fade causes no jump.
  fadeFrom_ = tint_;
  fadeTo_ = target;
  fadeDuration_ = duration;
  fadeElapsed_ = 0.f;
  fadeIgnoresTimeScale_ = ignoreTimeScale;
  fading_ = true;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  Color target = tint_;
  target.a = alpha;
  CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::AdvanceFade(float scaledDelta, float unscaledDelta) {
  if (!fading_) return;
  fadeElapsed_ += fadeIgnoresTimeScale_ ? unscaledDelta : scaledDelta;
  const float t = Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
  tint_ = Color::LerpUnclamped(fadeFrom_, fadeTo_, t);
  if (t >= 1.f) fading_ = false;
}

Canvas* Graphic::canvas() const {
  const RectTransform* rt = rectTransform();
  return rt ? rt->canvas() : nullptr;
}

Texture2D* Graphic::ResolveTexture(const std::shared_ptr<Texture2D>& source) const {
  return material_ ? material_->Resolve(source) : source.get();
}

void Graphic::OnEnable() {
  RectTransform* rt = rectTransform();
  // The first graphic enabled keeps the slot, and OnDisable clears it only for its holder.
  if (rt->slots().graphic == nullptr) rt->slots().graphic = this;
}

void Graphic::OnDisable() {
  if (RectTransform* rt = rectTransform(); rt && rt->slots().graphic == this) rt->slots().graphic = nullptr;
}

}  // namespace engine
