/*
 * Moves a content rect inside a viewport in response to drags, the wheel, code and its own
 * momentum. Each path first refreshes the cached bounds, both held in the viewport's local space,
 * then works out a new anchored position and, where the movement type asks for it, corrects it
 * with CalculateOffset. The drag handlers place the content directly, while LateUpdate samples the
 * drag's velocity, runs the spring and the inertia after release, and raises onValueChanged.
 * Velocity, the drag flag and the previous position are the state these steps share.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Settings and references are copied, but velocity, drag state and cached bounds keep their
// defaults, so a copy starts at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : UIBehaviour(other),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate),
      scrollSensitivity(other.scrollSensitivity),
      onValueChanged(other.onValueChanged),
      content_(other.content_),
      viewport_(other.viewport_) {}

RectTransform* ScrollRect::content() const { return content_.get(); }
void ScrollRect::SetContent(RectTransform* content) { content_ = content; }
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return const_cast<ScrollRect*>(this)->rectTransform();
}

// Needs a content rect: UpdateBounds tests for null before calling this.
ScrollRect::Bounds ScrollRect::ContentBoundsInViewport() const {
  RectTransform* content = content_.get();
  RectTransform* view = viewport();
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  // Taking world corners into the viewport's space accounts for any scale or rotation between the
  // two rects, and gives bounds that compare directly with the view's own rect.
  const Matrix4x4 toView = view->localToWorldMatrix().inverse();
  Bounds b{};
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = toView.MultiplyPoint3x4(corners[i]);
    const Vector2 q{p.x, p.y};
    // The first corner seeds both ends; starting from the zeroed bounds would wrongly include the
    // viewport's origin.
    b.min = i == 0 ? q : Vector2::Min(b.min, q);
    b.max = i == 0 ? q : Vector2::Max(b.max, q);
  }
  return b;
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewport();
  const Rect vr = view->rect();
  viewBounds_ = {vr.min(), vr.max()};
  if (content_.get() == nullptr) {
    contentBounds_ = {};
    return;
  }
  Bounds b = ContentBoundsInViewport();
  // Content smaller than the view behaves as if padded to the view's size around its pivot, so it rests where
  // its pivot says (a short list stays at the top).
  Vector2 size = b.size();
  Vector2 centre = b.center();
  const Vector2 pivot = content_->pivot();
  const Vector2 excess = viewBounds_.size() - size;
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] > 0.f) {
      // For example, take a view from -100 to 0 and content from -40 to 0 with pivot 1. The excess
      // is 60, so the centre moves from -20 to -50 and the size becomes 100. The padded bounds
      // then match the view exactly and no correction is asked for.
      centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
      size[axis] = viewBounds_.size()[axis];
    }
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the shift that would bring the content back to the view's edges if it first moved by
// delta. It reads the cached bounds, so they must be current, and delta must be relative to the
// position they were measured at. An axis that is switched off gets zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 min = contentBounds_.min;
  Vector2 max = contentBounds_.max;
  if (horizontal) {
    min.x += delta.x;
    max.x += delta.x;
    const float maxOffset = viewBounds_.max.x - max.x;
    const float minOffset = viewBounds_.min.x - min.x;
    // With a view from 0 to 100, content from 0 to 300 and a delta of 20, the left edge would sit
    // at 20, so the offset is -20. The small tolerance keeps rounding noise from counting as a
    // gap.
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    min.y += delta.y;
    max.y += delta.y;
    const float maxOffset = viewBounds_.max.y - max.y;
    const float minOffset = viewBounds_.min.y - min.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.f) return 0.f;
  // The result grows ever more slowly and stays below viewSize, keeping the sign of the stretch.
  // With a view of 100, a stretch of 100 gives (1 - 1/1.55) * 100, about 35.5.
  return (1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * Mathf::Sign(overStretching);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.get();
  const Vector2 current = content->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  // The bounds depend on the content's position, so they are measured again after a real move and
  // left alone otherwise.
  if (!(position == current)) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

Vector2 ScrollRect::normalizedPosition() const {
  if (content_.get() == nullptr) return {};
  auto* self = const_cast<ScrollRect*>(this);
  self->UpdateBounds();
  Vector2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float contentSize = contentBounds_.size()[axis];
    const float viewSize = viewBounds_.size()[axis];
    // Nothing is hidden on this axis, so there is no range to divide by and the result is one end
    // or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
      result[axis] = viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.f : 0.f;
    } else {
      // With a view of 100 and content of 300 whose lower edge is 50 below the view's, this gives
      // 50 / 200 = 0.25.
      result[axis] = (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
    }
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPositionOnAxis(value.x, 0);
  SetNormalizedPositionOnAxis(value.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
  RectTransform* content = content_.get();
  if (content == nullptr) return;
  UpdateBounds();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's lower edge 50 below
  // the view's. The value is not clamped, so one outside 0..1 goes past the edge.
  const float targetMin = viewBounds_.min[axis] - value * hidden;
  Vector2 position = content->anchoredPosition();
  const float newPosition = position[axis] + targetMin - contentBounds_.min[axis];
  if (std::abs(position[axis] - newPosition) > 0.01f) {
    position[axis] = newPosition;
    content->SetAnchoredPosition(position);
    // Leftover momentum would otherwise carry the content away from the position just set.
    velocity_[axis] = 0.f;
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !IsActive() || content_.get() == nullptr) return;
  UpdateBounds();
  // From the press, not from where the drag threshold was crossed: the content stays under the finger.
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport(), eventData.pressPosition,
                                                                eventData.pressEventCamera.get(), local)) {
    return;
  }
  pointerStartLocalCursor_ = local;
  contentStartPosition_ = content_->anchoredPosition();
  // Set only once both starting points are recorded, since OnDrag measures from them.
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerButton::Left || !IsActive() || content_.get() == nullptr) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport(), eventData.position,
                                                                eventData.pressEventCamera.get(), local)) {
    return;
  }
  UpdateBounds();
  // Worked out from the start of the drag rather than added up event by event, so earlier edge
  // corrections do not build up in the result.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has already put the content back at the edge; this lets part of the stretch
      // through again. Pulled 100 past the edge of a view of 100, the content shows a gap of about
      // 35.5.
      if (offset[axis] != 0.f) position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // The velocity is left as it is, for LateUpdate to carry on with.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActive() || content_.get() == nullptr) return;
  UpdateBounds();
  // The wheel turned away from the user reads positive; content then moves down to show what is above.
  Vector2 delta = eventData.scrollDelta;
  delta.y *= -1.f;
  if (vertical && !horizontal) {
    // A single-axis view takes whichever wheel component is larger, so a sideways wheel still
    // scrolls a vertical list.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0.f;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0.f;
  }
  if (dragging_) return;
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
  // Only clamped content is stopped here. Elastic content may overshoot, and LateUpdate springs it
  // back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
  scrolling_ = true;
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.get();
  if (content == nullptr) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero());
  if (dt > 0.f) {
    // During a drag OnDrag owns the position, so the spring and inertia wait for the release.
    if (!dragging_ && (!(offset == Vector2::zero()) || !(velocity_ == Vector2::zero()))) {
      const Vector2 current = content->anchoredPosition();
      Vector2 position = current;
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && offset[axis] != 0.f) {
          float speed = velocity_[axis];
          // Overshoot from the wheel in this frame is pulled back three times as slowly, so the
          // spring fights the wheel less.
          const float smoothTime = scrolling_ ? elasticity * 3.f : elasticity;
          position[axis] = Mathf::SmoothDamp(current[axis], current[axis] + offset[axis], speed, smoothTime,
                                             Mathf::Infinity, dt);
          if (std::abs(speed) < 1.f) speed = 0.f;
          velocity_[axis] = speed;
        } else if (inertia) {
          // Raising the rate to the power dt makes the slowdown independent of frame rate. At
          // 0.135, a velocity of 100 falls to about 36.7 after half a second and 13.5 after a full
          // one.
          velocity_[axis] *= std::pow(decelerationRate, dt);
          if (std::abs(velocity_[axis]) < 1.f) velocity_[axis] = 0.f;
          position[axis] += velocity_[axis] * dt;
        } else {
          velocity_[axis] = 0.f;
        }
      }
      if (movementType == MovementType::Clamped) {
        offset = CalculateOffset(position - current);
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && hasPrevPosition_) {
      const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
      // Blends towards the latest speed instead of taking it outright, which evens out jerky
      // frames: with dt at 0.02 the new value weighs 0.2.
      velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.f);
    }
  }
  const Vector2 normalized = normalizedPosition();
  // The normalized value is compared as well as the position, because resizing the content or the
  // view changes it without moving anything. The first pass after enabling only records a baseline
  // and raises no event.
  if (!hasPrevPosition_ || !(content->anchoredPosition() == prevPosition_) || !(normalized == lastNormalized_)) {
    if (hasPrevPosition_) onValueChanged.Invoke(normalized);
    lastNormalized_ = normalized;
  }
  prevPosition_ = content->anchoredPosition();
  hasPrevPosition_ = true;
  scrolling_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = Vector2::zero();
  // Forgetting the previous position keeps movement made while disabled from being reported or
  // read as drag speed.
  hasPrevPosition_ = false;
}

}  // namespace engine
