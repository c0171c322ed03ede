/*
 * Turns pointer events, tutorial holds and game events into vertical input and a lean request for
 * the bound vehicle. The events only change isPressed; FixedUpdate alone passes input on, through
 * MoveVertically and ApplyTorque. isFeeding remembers that the previous active step wrote a value,
 * so that a release can be followed by exactly one neutral write. OnEnable binds the vehicle and
 * subscribes, and OnDisable drops the subscriptions.
 */
#include "game/vehicle/InputPedalButton.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/flow/CragController.h"
#include "game/vehicle/ITutorialInput.h"
#include "game/vehicle/InputController.h"
#include "game/vehicle/VehicleLoader.h"
#include "game/vehicle/carController.h"

namespace crag {

InputPedalButton::InputPedalButton(const InputPedalButton& other)
    : engine::Behaviour(other),
      _inputValue(other._inputValue),
      _inputTorque(other._inputTorque),
      buttonAnimator(other.buttonAnimator),
      isAutoPlayer(other.isAutoPlayer),
      tutorial(other.tutorial) {}

const ITutorialInput* InputPedalButton::Tutorial() const {
  return dynamic_cast<const ITutorialInput*>(tutorial.get());
}

void InputPedalButton::SetPressed(bool pressed) {
  if (engine::Animator* animator = buttonAnimator.get()) animator->SetBool(PressParameter, pressed);
  isPressed = pressed;
}

void InputPedalButton::OnPress() { SetPressed(true); }
void InputPedalButton::OnRelease() { SetPressed(false); }
void InputPedalButton::OnPointerEnter() { SetPressed(true); }
void InputPedalButton::OnPointerExit() { SetPressed(false); }

void InputPedalButton::OnPointerDown(engine::PointerEventData&) { OnPress(); }
void InputPedalButton::OnPointerUp(engine::PointerEventData&) { OnRelease(); }
void InputPedalButton::OnPointerEnter(engine::PointerEventData& eventData) {
  // A touch has no hover, so entering counts as a press; a mouse needs its left button held.
  if (eventData.isTouch || engine::Input::GetMouseButton(0)) OnPointerEnter();
}
// A mouse merely moving off the pedal (no button down) lets go of nothing: the keyboard may be holding it.
void InputPedalButton::OnPointerExit(engine::PointerEventData& eventData) {
  if (eventData.isTouch || engine::Input::GetMouseButton(0)) OnPointerExit();
}

void InputPedalButton::MoveVertically(float value) {
  if (carController* vehicle = car.get()) vehicle->moveVInput = value;
}

void InputPedalButton::ApplyTorque(int direction) {
  if (InputController* lean = inputController.get()) lean->ApplyTorque(direction);
}

// isFeeding is left alone, so a pedal that was feeding writes its neutral step to the newly bound
// vehicle.
void InputPedalButton::HandleVehicleLoad(carController* vehicle) {
  car = vehicle;
  inputController = vehicle ? vehicle->GetComponent<InputController>() : nullptr;
  isPressed = false;
}

// Only the flag is cleared here; the neutral input follows from the next FixedUpdate.
void InputPedalButton::HandleGameFail(FailCause) { isPressed = false; }

void InputPedalButton::OnEnable() {
  if (!tutorial) {
    if (ITutorialInput* found = engine::World::Current().FindObjectOfType<ITutorialInput>()) {
      tutorial = dynamic_cast<engine::Component*>(found);
    }
  }
  if (CragController* hub = CragController::Instance()) {
    gameFailListener = hub->OnGameFail.Subscribe([this](FailCause cause) { HandleGameFail(cause); }, Key());
  }
  if (VehicleLoader* loader = VehicleLoader::Instance()) {
    // The loader's own record of the loaded vehicle, not the argument, as the pedals always did.
    vehicleLoadListener = loader->OnVehicleLoad.Subscribe(
        [this, loaderRef = engine::Ref<VehicleLoader>(loader)](carController*) {
          // The captured reference can outlive the loader; once the loader is gone the pedal is
          // unbound.
          HandleVehicleLoad(loaderRef ? loaderRef->LoadedVehicle() : nullptr);
        },
        Key());
    // The vehicle may have been loaded before this pedal was enabled, in which case no event would
    // announce it.
    HandleVehicleLoad(loader->LoadedVehicle());
  } else {
    HandleVehicleLoad(engine::World::Current().FindObjectOfType<carController>());
  }
}

void InputPedalButton::OnDisable() {
  gameFailListener.reset();
  vehicleLoadListener.reset();
}

// The tutorial outranks the player, and its gas outranks its brake. The lesson's values are fixed
// at 1 and -1, so a pedal obeys it whatever its own _inputValue is. For a gas pedal held two steps
// and then released, the writes are 1, 1, 0 and then none.
void InputPedalButton::FixedUpdate() {
  const ITutorialInput* lesson = Tutorial();
  int direction = 0;
  if (lesson && lesson->gasInput()) {
    MoveVertically(1.f);
    direction = 1;
  } else if (lesson && lesson->brakeInput()) {
    MoveVertically(-1.f);
    direction = -1;
  } else if (isPressed) {
    MoveVertically(_inputValue);
    direction = _inputTorque;
  } else if (isFeeding) {
    MoveVertically(0.f);
    isFeeding = false;
    ApplyTorque(0);
    // Leaving here keeps isFeeding false; falling through would set it again and write 0 on later
    // steps, over the other pedal's value.
    return;
  } else {
    return;
  }
  isFeeding = true;
  ApplyTorque(direction);
}

}  // namespace crag
