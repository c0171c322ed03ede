#pragma once
// The garage carousel: the player drags a content panel inside this view; released, it glides to the nearest
// of numPoints evenly spaced stops. Every time the stop it heads for changes it raises OnSnap(index) and plays the
// swipe sound. Arrow buttons and the garage send it to a stop (IncreaseIndex, DecreaseIndex, SetTargetIndex);
// such a request holds until the view has arrived.
//
// Positions are the content's anchored position. Along x the span is Sx = content width - view width and stop i
// sits at -i * Sx / (numPoints - 1) + Sx / 2 (stop 0 on the right edge, the index runs against x); along y stop j
// sits at j * Sy / (numPoints - 1) - Sy / 2. A drag moves the content by each pointer movement once (a finger
// held still does not keep scrolling) and never beyond half the span either way. Fewer than two stops, or a
// content no bigger than the view, leave a single stop.

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "framework/sound/SoundPlayerSO.h"
#include "framework/ui/ScrollAxis.h"

namespace crag {

class SnapScrollViewScript : public engine::UIBehaviour, public engine::IDragHandler, public engine::IEndDragHandler {
 public:
  SnapScrollViewScript() = default;
  // Designer fields; the copy starts at rest with no listeners.
  SnapScrollViewScript(const SnapScrollViewScript& other);

  void SetContentVariables();
  void IncreaseIndex(int n);
  void DecreaseIndex(int n);
  // Clamps the index and sends the view there.
  void SetTargetIndex(int index);
  // The stop the view heads for, clamped to 0 .. numPoints - 1.
  [[nodiscard]] int TargetIndex() const;
  // Stores the value as it is and requests nothing.
  void TargetIndex(int value) { _targetIndex = value; }
  [[nodiscard]] bool IsIndexForced() const { return _isIndexForced; }
  // The stop a position along an axis is nearest to (halves go to the even neighbour).
  [[nodiscard]] int GetHorizontalIndex();
  [[nodiscard]] int GetVerticalIndex();

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // ---- designer data ----
  engine::Ref<engine::RectTransform> content;
  float snapSpeed = 20.f;      // glide rate per second
  float snapThreshold = 50.f;  // units from the stop at which the glide jumps onto it
  ScrollAxis scrollAxis = ScrollAxis::Vertical;
  int numPoints = 5;
  float dragCoefficient = 1.f;
  engine::Ref<SoundPlayerSO> swipeSelectSound;

  // ---- published ----
  engine::Vector2 scrollPosition;
  engine::Event<int> OnSnap;

 private:
  [[nodiscard]] bool Scrolls(ScrollAxis axis) const { return scrollAxis == axis || scrollAxis == ScrollAxis::Both; }
  [[nodiscard]] int LastStop() const { return numPoints > 1 ? numPoints - 1 : 0; }
  [[nodiscard]] int Clamped(int index) const;
  [[nodiscard]] float Step(float span) const;
  [[nodiscard]] int StopAt(float offset, float span) const;
  int ApplyForcedTarget(int index);
  void NotifySnap(int index);
  void SetContentPosition(engine::Vector2 position);

  float _contentWidth = 0.f, _contentHeight = 0.f;
  float _viewWidth = 0.f, _viewHeight = 0.f;
  engine::Vector2 _position, _targetPosition;
  bool _isDragging = false;
  engine::Vector2 _dragDelta;
  int _lastSnappedIndex = -1;
  int _targetIndex = 0;
  bool _isIndexForced = false;
};

}  // namespace crag
