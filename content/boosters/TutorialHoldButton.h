#pragma once
// An on-screen tutorial button: pressing it hands `target` to the tutorial's TutorialButton (the game runs at the
// lesson's full speed while it is held), releasing it to TutorialButtonExit (the game crawls again).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace crag {

class TutorialHoldButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::GameObject> target;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace crag
