#pragma once
// Beside carController on the vehicle: turns the pedals' lean request into a torque about the vehicle's side axis,
// through the ConstantForce on the same object (its relative torque, applied by the physics step). Gas leans the
// nose up, brake leans it down; the torque fades with the curve as the spin in that direction nears
// maxAngularVelocity and stops there. In the air it is scaled by the vehicle's airMultiplier; while the tutorial
// teaches the lean it is stronger and ignores curve and limit.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/vehicle/CarConfigSO.h"

namespace engine {
class ConstantForce;
class Rigidbody;
}  // namespace engine

namespace crag {

class carController;
class ITutorialInput;

class InputController : public engine::Behaviour {
 public:
  static constexpr float TutorialGasBoost = 2.5f;
  static constexpr float TutorialBrakeBoost = 2.f;

  InputController() = default;
  InputController(const InputController& other) = default;

  // ---- editor data ----
  engine::Ref<CarConfigSO> config;
  engine::AnimationCurve curve = engine::AnimationCurve::Constant(0.f, 1.f, 1.f);  // torque factor over spin ratio
  engine::Ref<engine::Component> tutorial;  // an ITutorialInput; looked up at start when empty

  // ---- taken at start ----
  engine::Ref<carController> car;
  engine::Ref<engine::ConstantForce> leanForce;
  engine::Ref<engine::Rigidbody> body;

  bool gasLean = false;
  bool brakeLean = false;

  // 1 gas lean, -1 brake lean, 0 none; any other value changes nothing.
  void ApplyTorque(int direction);
  // The relative torque for a spin (world angular velocity), as the fixed step writes it.
  [[nodiscard]] engine::Vector3 LeanTorque(engine::Vector3 angularVelocity) const;

  void Start() override;
  void FixedUpdate() override;

 private:
  [[nodiscard]] const ITutorialInput* Tutorial() const;
};

}  // namespace crag
