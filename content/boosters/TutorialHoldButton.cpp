/*
 * Merges two inputs, the pointer and the listed keys, into one held state and tells the tutorial
 * only when that state flips. Pointer events and the per-frame key poll both go through SetHeld,
 * while enabling and disabling clear the flags directly, without a call to the tutorial.
 */
#include "content/boosters/TutorialHoldButton.h"

#include <algorithm>

#include "game/tutorial/TutorialController.h"

namespace crag {

void TutorialHoldButton::OnPointerDown(engine::PointerEventData& /*eventData*/) { SetHeld(true, keyHeld); }

void TutorialHoldButton::OnPointerUp(engine::PointerEventData& /*eventData*/) { SetHeld(false, keyHeld); }

void TutorialHoldButton::OnEnable() {
  pointerHeld = false;
  keyHeld = false;
}

// Hidden while held: the lesson moved on, and the next showing starts unpressed.
void TutorialHoldButton::OnDisable() {
  pointerHeld = false;
  keyHeld = false;
}

void TutorialHoldButton::Update() {
  const bool anyKey = std::any_of(keys.begin(), keys.end(), [](engine::KeyCode key) { return engine::Input::GetKey(key); });
  if (anyKey != keyHeld) SetHeld(pointerHeld, anyKey);
}

void TutorialHoldButton::SetHeld(bool pointer, bool key) {
  const bool wasHeld = pointerHeld || keyHeld;
  pointerHeld = pointer;
  keyHeld = key;
  const bool held = pointerHeld || keyHeld;
  // With a listed key down, a pointer press and release change pointerHeld but not held, so
  // neither is reported.
  if (held == wasHeld) return;
  TutorialController* tutorial = TutorialController::Instance();
  if (!tutorial) return;
  if (held) {
    tutorial->TutorialButton(target.get());
  } else {
    tutorial->TutorialButtonExit(target.get());
  }
}

}  // namespace crag
