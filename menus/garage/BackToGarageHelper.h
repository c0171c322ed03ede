#pragma once
// A back button that a rightward swipe also presses: a press on this area followed by its release, or by the
// pointer leaving the area, more than SwipePixels to the right of where it went down clicks `backButton`. A swipe
// clicks once, however it ends; a pointer that merely moves out of the area (a hovering mouse) clicks nothing.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Button;
}

namespace crag {

class BackToGarageHelper : public engine::UIBehaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerExitHandler {
 public:
  static constexpr float SwipePixels = 100.f;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

  engine::Ref<engine::Button> backButton;
  engine::Vector2 pressPosition;

 private:
  bool ClickIfSwiped(const engine::PointerEventData& eventData) const;

  bool pressed = false;  // a press on this area has not ended its swipe yet
};

}  // namespace crag
