#pragma once
// A value between minValue and maxValue (optionally whole numbers), shown by a fill (its anchors, or its fill
// amount when the fill is a filled Image) and a handle, set by pressing or dragging along it. onValueChanged runs
// whenever the value changes, from the pointer or from code; SetValueWithoutNotify changes it silently.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider& other);

  UIEvent<float> onValueChanged;

  [[nodiscard]] float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  [[nodiscard]] float normalizedValue() const;
  void SetNormalizedValue(float value);
  [[nodiscard]] float minValue() const { return minValue_; }
  void SetMinValue(float value);
  [[nodiscard]] float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  [[nodiscard]] Direction direction() const { return direction_; }
  void SetDirection(Direction direction);
  [[nodiscard]] RectTransform* fillRect() const;
  void SetFillRect(RectTransform* rect);
  [[nodiscard]] RectTransform* handleRect() const;
  void SetHandleRect(RectTransform* rect);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnEnable() override;

 private:
  void Set(float value, bool sendCallback);
  [[nodiscard]] float ClampValue(float value) const;
  [[nodiscard]] int axis() const;
  [[nodiscard]] bool reversed() const;
  [[nodiscard]] bool MayDrag(const PointerEventData& eventData) const;
  void UpdateDrag(const PointerEventData& eventData);
  void UpdateVisuals();

  float minValue_ = 0.f;
  float maxValue_ = 1.f;
  bool wholeNumbers_ = false;
  float value_ = 0.f;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Vector2 offset_;  // where on the handle the press landed
};

}  // namespace engine
