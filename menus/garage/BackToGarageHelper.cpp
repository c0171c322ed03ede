#include "menus/garage/BackToGarageHelper.h"

#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

namespace crag {

void BackToGarageHelper::OnPointerDown(engine::PointerEventData& eventData) {
  pressPosition = eventData.position;
  pressed = true;
}

void BackToGarageHelper::OnPointerUp(engine::PointerEventData& eventData) {
  if (pressed) ClickIfSwiped(eventData);
  pressed = false;
}

// Leaving the area short of a swipe keeps the press: its release may still complete the swipe.
void BackToGarageHelper::OnPointerExit(engine::PointerEventData& eventData) {
  if (pressed && ClickIfSwiped(eventData)) pressed = false;
}

bool BackToGarageHelper::ClickIfSwiped(const engine::PointerEventData& eventData) const {
  if (eventData.position.x - pressPosition.x <= SwipePixels) return false;
  if (backButton) backButton->onClick.Invoke();
  return true;
}

}  // namespace crag
