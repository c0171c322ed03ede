/*
 * Polls the keys each frame and passes only changes of the combined state to the pedal, so
 * pressing a second key while one is held sends nothing.
 */
#include "game/vehicle/PedalKeyboardInput.h"

#include <algorithm>

#include "game/vehicle/InputPedalButton.h"

namespace crag {

void PedalKeyboardInput::Update() {
  const bool anyHeld = std::any_of(keys.begin(), keys.end(), [](engine::KeyCode key) { return engine::Input::GetKey(key); });
  if (anyHeld == held) return;
  held = anyHeld;
  if (InputPedalButton* pedal = GetComponent<InputPedalButton>()) {
    if (held) {
      pedal->OnPress();
    } else {
      pedal->OnRelease();
    }
  }
}

// Update stops while disabled and could not see the keys come up, so a held pedal is released
// here.
void PedalKeyboardInput::OnDisable() {
  if (!held) return;
  held = false;
  if (InputPedalButton* pedal = GetComponent<InputPedalButton>()) pedal->OnRelease();
}

}  // namespace crag
