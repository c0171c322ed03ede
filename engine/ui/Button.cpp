/*
 * Passes left pointer clicks and clicks from code through one active-and-interactable check before
 * invoking onClick.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  Click();
}

}  // namespace engine
