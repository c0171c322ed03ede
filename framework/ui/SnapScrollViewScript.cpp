/*
 * Moves a content panel by drags and lets it glide to evenly spaced stops. Drag events just
 * collect movement; Update applies it while dragging, and otherwise picks the stop for the current
 * position, or the requested one, and moves towards it. LateUpdate reads the panel's position back
 * for the next frame. Stops are chosen outside drags, so OnSnap is not raised until the finger
 * lets go.
 */
#include "framework/ui/SnapScrollViewScript.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioController.h"

namespace crag {
namespace {

// Nearest integer, halves to the even neighbour.
int RoundHalfToEven(float value) {
  // Examples: 2.5 stays at 2, 3.5 becomes 4, and -0.5 has floor -1, which is odd, so it becomes 0.
  const float floor = std::floor(value);
  const float fraction = value - floor;
  auto lower = static_cast<long long>(floor);
  if (fraction > 0.5f || (fraction == 0.5f && (lower % 2 != 0))) ++lower;
  return static_cast<int>(std::clamp<long long>(lower, -1'000'000, 1'000'000));
}

}  // namespace

SnapScrollViewScript::SnapScrollViewScript(const SnapScrollViewScript& other)
    : engine::UIBehaviour(other),
      content(other.content),
      snapSpeed(other.snapSpeed),
      snapThreshold(other.snapThreshold),
      scrollAxis(other.scrollAxis),
      numPoints(other.numPoints),
      dragCoefficient(other.dragCoefficient),
      swipeSelectSound(other.swipeSelectSound) {}

void SnapScrollViewScript::Start() {
  if (engine::RectTransform* panel = content.get()) _position = _targetPosition = panel->anchoredPosition();
  SetContentVariables();
}

// The sizes are cached, so call this again after the content or the view is resized; until then
// the stops follow the old span.
void SnapScrollViewScript::SetContentVariables() {
  if (const engine::RectTransform* panel = content.get()) {
    _contentWidth = panel->width();
    _contentHeight = panel->height();
  }
  const engine::RectTransform* view = rectTransform();
  _viewWidth = view->width();
  _viewHeight = view->height();
}

int SnapScrollViewScript::Clamped(int index) const { return std::clamp(index, 0, LastStop()); }

void SnapScrollViewScript::IncreaseIndex(int n) {
  _isIndexForced = true;
  _targetIndex = Clamped(_targetIndex + n);
}

void SnapScrollViewScript::DecreaseIndex(int n) {
  _isIndexForced = true;
  _targetIndex = Clamped(_targetIndex - n);
}

void SnapScrollViewScript::SetTargetIndex(int index) {
  _isIndexForced = true;
  _targetIndex = Clamped(index);
}

int SnapScrollViewScript::TargetIndex() const { return Clamped(_targetIndex); }

void SnapScrollViewScript::OnDrag(engine::PointerEventData& eventData) {
  _isDragging = true;
  // Added up, since several events may arrive between two updates.
  _dragDelta += eventData.delta;
}

void SnapScrollViewScript::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  _isDragging = false;
  _dragDelta = engine::Vector2::zero();
}

// Example: a span of 800 with 5 stops gives 200. 0 means a single stop, and callers must test for
// it before dividing.
float SnapScrollViewScript::Step(float span) const {
  return numPoints > 1 && span > 0.f ? span / static_cast<float>(numPoints - 1) : 0.f;
}

int SnapScrollViewScript::StopAt(float offset, float span) const {
  const float step = Step(span);
  if (step <= 0.f) return 0;
  return Clamped(RoundHalfToEven(offset / step));
}

// Example with span 800 and 5 stops: x = 400 gives r = 4 and index 0, x = -400 gives r = 0 and
// index 4. Without a step, r is the last stop, so the index is 0.
int SnapScrollViewScript::GetHorizontalIndex() {
  const float sx = _contentWidth - _viewWidth;
  const float step = Step(sx);
  const int r = step > 0.f ? RoundHalfToEven((_position.x + sx / 2.f) / step) : LastStop();
  return ApplyForcedTarget(Clamped(LastStop() - r));
}

int SnapScrollViewScript::GetVerticalIndex() {
  const float sy = _contentHeight - _viewHeight;
  return ApplyForcedTarget(StopAt(_position.y + sy / 2.f, sy));
}

// While a request is pending, its target wins over the position; it is released once the nearest
// stop is the target. Otherwise the target follows the position, so the next IncreaseIndex counts
// from the stop in view.
int SnapScrollViewScript::ApplyForcedTarget(int index) {
  const int target = Clamped(_targetIndex);
  if (_isIndexForced) {
    if (index != target) {
      NotifySnap(target);
      return target;
    }
    _isIndexForced = false;
  }
  _targetIndex = index;
  NotifySnap(index);
  return index;
}

// The initial -1 matches no clamped index, so the first stop is announced too.
void SnapScrollViewScript::NotifySnap(int index) {
  if (index == _lastSnappedIndex && _lastSnappedIndex != -1) return;
  if (SoundPlayerSO* sound = swipeSelectSound.get()) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(sound);
  }
  // Stored before the event, so a listener that leads back here with the same index does not raise
  // it again.
  _lastSnappedIndex = index;
  OnSnap.Invoke(index);
}

void SnapScrollViewScript::SetContentPosition(engine::Vector2 position) {
  if (engine::RectTransform* panel = content.get()) panel->SetAnchoredPosition(position);
}

void SnapScrollViewScript::Update() {
  const float sx = _contentWidth - _viewWidth;
  const float sy = _contentHeight - _viewHeight;
  if (_isDragging) {
    // Each pointer movement is applied once; drag events come only when the pointer moves.
    if (Scrolls(ScrollAxis::Horizontal)) {
      // Held at 0 or more because std::clamp needs ordered bounds; content smaller than the view
      // is pinned to 0.
      const float half = std::max(0.f, sx / 2.f);
      _position.x = std::clamp(_position.x + _dragDelta.x * dragCoefficient, -half, half);
    }
    if (Scrolls(ScrollAxis::Vertical)) {
      const float half = std::max(0.f, sy / 2.f);
      _position.y = std::clamp(_position.y + _dragDelta.y * dragCoefficient, -half, half);
    }
    _dragDelta = engine::Vector2::zero();
    SetContentPosition(_position);
    _targetPosition = _position;
  } else {
    if (Scrolls(ScrollAxis::Horizontal)) {
      const int i = GetHorizontalIndex();
      // Example with span 800 and step 200: stop 1 lies at -200 + 400 = 200.
      _targetPosition.x = -static_cast<float>(i) * Step(sx) + std::max(0.f, sx) / 2.f;
    }
    if (Scrolls(ScrollAxis::Vertical)) {
      const int j = GetVerticalIndex();
      _targetPosition.y = static_cast<float>(j) * Step(sy) - std::max(0.f, sy) / 2.f;
    }
    if (engine::Vector2::Distance(_position, _targetPosition) > snapThreshold) {
      // Covers a share of the remaining distance: at speed 20 and a 0.016 s frame, 32 %. Clamp01
      // keeps a long frame from overshooting the stop.
      _position += (_targetPosition - _position) * engine::Mathf::Clamp01(snapSpeed * engine::Time::deltaTime());
    } else {
      _position = _targetPosition;
    }
    SetContentPosition(_position);
  }
  scrollPosition = _position;
}

void SnapScrollViewScript::LateUpdate() {
  // Takes in any move made to the panel from elsewhere since Update.
  if (const engine::RectTransform* panel = content.get()) _position = panel->anchoredPosition();
}

}  // namespace crag
