#pragma once
// An on/off switch: a click flips it; its graphic (a check mark) shows while it is on. onValueChanged runs on
// every change, from a click or from code, unless set with SetIsOnWithoutNotify. In a ToggleGroup it behaves
// as a radio button.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  enum class ToggleTransition : std::uint8_t { None, Fade };

  Toggle() = default;
  Toggle(const Toggle& other);

  UIEvent<bool> onValueChanged;
  ToggleTransition toggleTransition = ToggleTransition::Fade;

  [[nodiscard]] bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  [[nodiscard]] Graphic* graphic() const;
  void SetGraphic(Graphic* graphic);
  [[nodiscard]] ToggleGroup* group() const;
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool sendCallback);
  void PlayEffect(bool instant);

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
