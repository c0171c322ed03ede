#pragma once
// A clickable widget: onClick runs when a left press is released over it, unless it is not interactable (its own
// flag or a canvas group above) or the pointer dragged something else in between.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() = default;
  Button(const Button& other) = default;

  // Persistent listeners are the authored click list (they travel with Instantiate); runtime listeners are
  // added and removed by code. RemoveAllListeners removes only the runtime ones.
  UIEvent<> onClick;

  // A click from code, obeying the same rules as a tap (nothing when it is not interactable or inactive).
  // onClick.Invoke() runs the listeners unconditionally.
  void Click();

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
