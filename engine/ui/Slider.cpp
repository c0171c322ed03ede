/*
 * Holds a value between two limits and shows it by moving the anchors of a fill and a handle. A
 * press or drag becomes a fraction along the container rect, which passes through
 * SetNormalizedValue to the clamped value; a change then updates the visuals and raises
 * onValueChanged. The setters for limits, whole numbers, direction and rects refresh the same
 * visuals. A press on the handle stores a grab offset that later drags subtract.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Slider::Slider(const Slider& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_),
      direction_(other.direction_),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_) {}

float Slider::ClampValue(float value) const {
  // The limits are put in order first, so a slider running from 10 down to 0 still clamps
  // properly.
  float v = Mathf::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) v = Mathf::Round(v);
  return v;
}

void Slider::Set(float value, bool sendCallback) {
  const float v = ClampValue(value);
  // An unchanged value stops here, with no redraw and no event, so dragging on past an end does
  // not repeat the callback.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  // Equal limits leave no range to measure within, so the slider reads as empty.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
  // Needed as well as Set, which returns early when the value still fits. A new limit moves the
  // fraction even so: with a minimum of 0 and a value of 5, raising the maximum from 10 to 20
  // takes it from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

RectTransform* Slider::fillRect() const { return fillRect_.get(); }
RectTransform* Slider::handleRect() const { return handleRect_.get(); }

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  UpdateVisuals();
}

int Slider::axis() const {
  return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 anchorMin{0.f, 0.f};
    Vector2 anchorMax{1.f, 1.f};
    auto* image = fill->gameObject()->GetComponent<Image>();
    // A filled image does its own cutting, so its rect keeps the full anchors and only the fill
    // amount changes.
    if (image && image->type() == Image::Type::Filled) {
      image->SetFillAmount(n);
    } else if (reversed()) {
      // Reversed, the fill grows from the far end: a fraction of 0.25 spans 0.75 to 1.
      anchorMin[a] = 1.f - n;
    } else {
      anchorMax[a] = n;
    }
    fill->SetAnchors(anchorMin, anchorMax);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 anchorMin{0.f, 0.f};
    Vector2 anchorMax{1.f, 1.f};
    // Both anchors meet at one point along the slider, while across it the handle still stretches
    // from 0 to 1.
    anchorMin[a] = anchorMax[a] = reversed() ? 1.f - n : n;
    handle->SetAnchors(anchorMin, anchorMax);
  }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* handle = handleRect_.get();
  RectTransform* fill = fillRect_.get();
  // Anchors are fractions of the parent, so the pointer is measured in the parent of the part
  // being moved. The handle's parent comes first, then the fill's, then the slider's own rect.
  RectTransform* container = handle ? handle->parentRect() : (fill ? fill->parentRect() : nullptr);
  if (container == nullptr) container = rectTransform();
  const Rect r = container->rect();
  const int a = axis();
  // A container without length has no fraction to give, and dividing by it must be avoided.
  if (r.size()[a] <= 0.f) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.position,
                                                                eventData.pressEventCamera.get(), local)) {
    return;
  }
  local -= r.position();
  // With a length of 200, a pointer 150 along and a grab offset of 10, this is 140 / 200 = 0.7; a
  // reversed slider sets 0.3.
  const float t = Mathf::Clamp01((local - offset_)[a] / r.size()[a]);
  SetNormalizedValue(reversed() ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  // Cleared on each accepted press, so an offset from an earlier grab cannot shift a press on the
  // track.
  offset_ = Vector2::zero();
  RectTransform* handle = handleRect_.get();
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position,
                                                                   eventData.pressEventCamera.get())) {
    // Pressing the handle keeps it under the finger instead of jumping its centre there.
    Vector2 local;
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                 eventData.pressEventCamera.get(), local)) {
      offset_ = local - handle->rect().center();
    }
  } else {
    // A press outside the handle moves the value there at once.
    UpdateDrag(eventData);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  UpdateDrag(eventData);
}

// Even the smallest movement should change the value, so the slider opts out of the drag
// threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Assigned directly rather than through Set, so bringing a stored value into range on enabling
  // raises no event.
  value_ = ClampValue(value_);
  UpdateVisuals();
}

}  // namespace engine
