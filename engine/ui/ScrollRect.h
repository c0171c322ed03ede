#pragma once
// A view that moves its content inside a viewport by dragging (or the mouse wheel), horizontally, vertically or
// both. Past the content's edges it is elastic (pulled back with a spring once released), clamped, or free; a
// release keeps the drag's velocity and slows it down (inertia). The viewport should carry a RectMask so the
// content is clipped to it. normalizedPosition is 0..1 along each axis (0 left / bottom). Motion runs on real
// time, so a paused game's menus still scroll.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds the spring-back roughly takes
  bool inertia = true;
  float decelerationRate = 0.135f;  // the velocity left after one second
  float scrollSensitivity = 30.f;    // canvas units per wheel notch
  UIEvent<Vector2> onValueChanged;   // normalizedPosition

  [[nodiscard]] RectTransform* content() const;
  void SetContent(RectTransform* content);
  // The object's own rect when unset.
  [[nodiscard]] RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);

  [[nodiscard]] Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = Vector2::zero(); }
  [[nodiscard]] bool dragging() const { return dragging_; }

  [[nodiscard]] Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);
  [[nodiscard]] float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
  [[nodiscard]] float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min;
    Vector2 max;
    [[nodiscard]] Vector2 size() const { return max - min; }
    [[nodiscard]] Vector2 center() const { return (min + max) * 0.5f; }
  };
  void UpdateBounds();
  [[nodiscard]] Bounds ContentBoundsInViewport() const;
  [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPositionOnAxis(float value, int axis);
  [[nodiscard]] static float RubberDelta(float overStretching, float viewSize);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  Bounds viewBounds_{};
  Bounds contentBounds_{};
  Vector2 velocity_{};
  Vector2 prevPosition_{};
  Vector2 pointerStartLocalCursor_{};
  Vector2 contentStartPosition_{};
  bool dragging_ = false;
  bool scrolling_ = false;
  bool hasPrevPosition_ = false;
  Vector2 lastNormalized_{};
};

}  // namespace engine
