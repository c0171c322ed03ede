/*
 * Captures the panel's scale, position, rotation and alpha once in Awake and writes them back on
 * request. The restore methods depend on that capture: until Awake has found a panel the target
 * and canvas group are null, and they do nothing.
 */
#include "framework/screens/TarnScreenAnimationBase.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace crag {

TarnScreenAnimationBase::TarnScreenAnimationBase(const TarnScreenAnimationBase& other)
    : engine::Behaviour(other),
      AnimationScale(other.AnimationScale),
      AnimationAlpha(other.AnimationAlpha),
      AnimationPosition(other.AnimationPosition),
      AnimationRotation(other.AnimationRotation) {
  // The node settings are copied whole, including the playing flag, but nothing is animating the
  // new object yet. Alpha is cleared separately because its node has another type and cannot join
  // the pointer list.
  for (TransformNode* node : {&AnimationScale, &AnimationPosition, &AnimationRotation}) node->IsPlaying = false;
  AnimationAlpha.IsPlaying = false;
}

void TarnScreenAnimationBase::Awake() {
  engine::Transform* self = transform();
  if (self->childCount() == 0) {
    engine::Log::Warning("Panel animation on '{}' has no panel (first child) to animate", gameObject()->name());
    return;
  }
  engine::Transform* panel = self->GetChild(0);
  _target = panel;
  engine::CanvasGroup* group = panel->gameObject()->GetComponent<engine::CanvasGroup>();
  _canvasGroup = group;
  // These are the values every restore returns to, so the panel must be in its resting pose when
  // the object wakes.
  _initialValues.LocalScale = panel->localScale();
  _initialValues.WorldPosition = panel->position();
  _initialValues.EulerAngles = panel->eulerAngles();
  // Without a CanvasGroup the alpha is recorded as fully opaque, and RestoreAlpha has nothing to
  // write it to.
  _initialValues.PanelAlpha = group ? group->alpha() : 1.f;
  if (const auto* rect = panel->gameObject()->GetComponent<engine::RectTransform>()) {
    _initialValues.AnchoredPosition = rect->anchoredPosition3D();
    _initialValues.HasRect = true;
  }
}

bool TarnScreenAnimationBase::IsEnable() const {
  return AnimationScale.Enable || AnimationAlpha.Enable || AnimationPosition.Enable || AnimationRotation.Enable;
}

void TarnScreenAnimationBase::RestoreScale() {
  if (engine::Transform* t = _target.get()) t->SetLocalScale(_initialValues.LocalScale);
}

void TarnScreenAnimationBase::RestoreAlpha() {
  if (engine::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(_initialValues.PanelAlpha);
}

void TarnScreenAnimationBase::RestorePosition() {
  engine::Transform* t = _target.get();
  if (!t) return;
  auto* rect = t->gameObject()->GetComponent<engine::RectTransform>();
  // The anchored position is used only if one was captured in Awake. Otherwise the panel returns
  // to its world position, so a stored default is never applied as if it had been measured.
  if (rect && _initialValues.HasRect) {
    rect->SetAnchoredPosition3D(_initialValues.AnchoredPosition);
  } else {
    t->SetPosition(_initialValues.WorldPosition);
  }
}

void TarnScreenAnimationBase::RestoreRotation() {
  if (engine::Transform* t = _target.get()) t->SetEulerAngles(_initialValues.EulerAngles);
}

void TarnScreenAnimationBase::ResetAllValues() {
  RestoreScale();
  RestorePosition();
  RestoreRotation();
  RestoreAlpha();
}

}  // namespace crag
