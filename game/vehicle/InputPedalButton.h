#pragma once
// One on-screen pedal of the run screen (gas +1 or brake -1). While held it writes its value into the vehicle's
// vertical input on every fixed step and tells the vehicle's lean controller which way to lean; on the step after
// it is let go it writes 0 and no lean once, then stays silent so the other pedal's value stands. The tutorial
// can hold either pedal for the player. With both pedals held, the one that runs later in the step wins.
//
// A finger that slides onto a pedal presses it and one that slides off releases it; a mouse that merely passes
// over a pedal without its button held does not press it.
//
// It follows the vehicle loader's loaded vehicle (without a loader in the scene, the vehicle it finds when enabled).
//
// Beyond the plain design: a vehicle load that brings no vehicle (the run's end) leaves the pedal unbound instead
// of reaching into a missing object.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/ui/EventHandlers.h"
#include "game/flow/FailCause.h"

namespace crag {

class carController;
class InputController;
class ITutorialInput;

class InputPedalButton : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
 public:
  static constexpr std::string_view PressParameter = "Press";

  InputPedalButton() = default;
  InputPedalButton(const InputPedalButton& other);  // designer fields; the copy binds and subscribes itself

  // ---- editor data ----
  float _inputValue = 1.f;  // +1 gas, -1 brake
  int _inputTorque = 1;     // 1 gas lean, -1 brake lean
  engine::Ref<engine::Animator> buttonAnimator;
  bool isAutoPlayer = false;
  engine::Ref<engine::Component> tutorial;  // an ITutorialInput; looked up on enable when empty

  // ---- state ----
  engine::Ref<carController> car;
  engine::Ref<InputController> inputController;
  bool isPressed = false;
  bool isFeeding = false;

  void OnPress();
  void OnRelease();
  void OnPointerEnter();
  void OnPointerExit();
  void MoveVertically(float value);
  void ApplyTorque(int direction);
  // Binds the pedal to `vehicle` (or unbinds it for none) and releases it.
  void HandleVehicleLoad(carController* vehicle);
  void HandleGameFail(FailCause cause);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void SetPressed(bool pressed);
  [[nodiscard]] const ITutorialInput* Tutorial() const;

  engine::Subscription gameFailListener;
  engine::Subscription vehicleLoadListener;
};

}  // namespace crag
