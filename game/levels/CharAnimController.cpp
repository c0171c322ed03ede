/*
 * Feeds the driver's animator from a target's position on each frame, and fires the fall trigger
 * from the game's fail event while enabled. Parameter names are hashed once in the constructor, so
 * Update passes an integer.
 */
#include "game/levels/CharAnimController.h"

#include "game/flow/CragController.h"

namespace crag {

CharAnimController::CharAnimController()
    : bikePositionParameter(engine::Animator::StringToHash("BikePosition")),
      accelerationParameter(engine::Animator::StringToHash("Acceleration")),
      failParameter(engine::Animator::StringToHash("Fail")) {}

void CharAnimController::OnEnable() {
  if (isBike) {
    if (engine::Animator* a = animator.get()) a->SetBool(bikePositionParameter, true);
  }
  if (CragController* hub = CragController::Instance()) {
    failListener = hub->OnGameFail.Subscribe([this](FailCause cause) { HandleGameFail(cause); }, Key());
  }
}

void CharAnimController::OnDisable() { failListener.reset(); }

void CharAnimController::Update() {
  engine::Animator* a = animator.get();
  const engine::Transform* target = targetTransform.get();
  if (!a || !target) return;
  // With axis (0, 0, 1), a local z of 0.5 and a range of 2, the parameter becomes 0.25. The result
  // is not clamped, and an axis longer than one unit scales it up.
  const float swing = engine::Vector3::Dot(target->localPosition(), axis);
  a->SetFloat(accelerationParameter, range != 0.f ? swing / range : 0.f);
}

void CharAnimController::HandleGameFail(FailCause cause) {
  if (cause != FailCause::DriverDown) return;
  if (engine::Animator* a = animator.get()) a->SetTrigger(failParameter);
}

}  // namespace crag
