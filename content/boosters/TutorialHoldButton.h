#pragma once
// An on-screen tutorial button: pressing it hands `target` to the tutorial's TutorialButton (the game runs at the
// lesson's full speed while it is held), releasing it to TutorialButtonExit (the game crawls again). The pedal's
// keys work it too, so a keyboard player is not left in slow motion; a key already held when the button shows
// counts as a press.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"

namespace crag {

class TutorialHoldButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::GameObject> target;
  std::vector<engine::KeyCode> keys;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetHeld(bool pointer, bool key);

  bool pointerHeld = false;
  bool keyHeld = false;
};

}  // namespace crag
