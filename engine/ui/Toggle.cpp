/*
 * Keeps a toggle's state, its check graphic and its group in step. SetIsOn, SetIsOnWithoutNotify
 * and clicks all end in Set, which settles the change with the group before it fades the graphic
 * and raises onValueChanged. Group membership follows the enabled state: a disabled toggle
 * remembers its group but is not registered with it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      toggleTransition(other.toggleTransition),
      isOn_(other.isOn_),
      graphic_(other.graphic_),
      group_(other.group_) {}

Graphic* Toggle::graphic() const { return graphic_.get(); }
ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  // Instant, so a newly assigned graphic takes on the present state without a visible fade.
  PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get(); old && isActiveAndEnabled()) old->UnregisterToggle(this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  // Stored before the group is told: NotifyToggleOn turns the others off through this same method,
  // and their AnyTogglesOn check must already find this toggle on, or the old one would refuse to
  // go off.
  isOn_ = value;
  ToggleGroup* group = group_.get();
  if (group && group->isActiveAndEnabled() && IsActive()) {
    if (isOn_) {
      group->NotifyToggleOn(this, sendCallback);
    } else if (!group->AnyTogglesOn() && !group->allowSwitchOff) {
      // The last one on stays on: nothing changed, so nothing to report.
      isOn_ = true;
      return;
    }
  }
  PlayEffect(toggleTransition == ToggleTransition::None);
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.f : 0.f, instant ? 0.f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.get()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
  PlayEffect(true);
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.get()) group->UnregisterToggle(this);
  Selectable::OnDisable();
}

}  // namespace engine
