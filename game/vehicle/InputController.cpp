/*
 * Stores the latest lean request as two flags and turns it into a relative torque on every fixed
 * step. ApplyTorque sets the flags, and they hold until the next call changes them. FixedUpdate
 * passes the body's spin to LeanTorque, which tries the tutorial first, then the boosted damper,
 * then the ordinary pedal lean. Start fills only the references left empty.
 */
#include "game/vehicle/InputController.h"

#include "engine/math/Mathf.h"
#include "game/flow/GameTime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/ITutorialInput.h"
#include "game/vehicle/carController.h"

namespace crag {

using engine::Vector3;

void InputController::ApplyTorque(int direction) {
  switch (direction) {
    case 1:
      gasLean = true;
      brakeLean = false;
      break;
    case -1:
      gasLean = false;
      brakeLean = true;
      break;
    case 0:
      gasLean = brakeLean = false;
      break;
    default:
      break;
  }
}

// The reference holds a plain component, so the interface is recovered by a cast; an empty
// reference or a component of another kind gives null.
const ITutorialInput* InputController::Tutorial() const { return dynamic_cast<const ITutorialInput*>(tutorial.get()); }

void InputController::Start() {
  if (!car) car = GetComponent<carController>();
  if (!leanForce) leanForce = GetComponent<engine::ConstantForce>();
  if (!body) body = GetComponent<engine::Rigidbody>();
  if (!config && car) config = car->GetConfig();
  if (!tutorial) {
    if (ITutorialInput* found = engine::World::Current().FindObjectOfType<ITutorialInput>()) {
      tutorial = dynamic_cast<engine::Component*>(found);
    }
  }
}

Vector3 InputController::LeanTorque(Vector3 angularVelocity) const {
  if (!config || !car) return Vector3::zero();
  const CarStatsVO& s = *config->data;
  const float air = car->airMultiplier;
  if (const ITutorialInput* lesson = Tutorial(); lesson && lesson->rotationPart()) {
    if (gasLean) return Vector3(-1.f, 0.f, 0.f) * (s.ForwardTorque() * air * TutorialGasBoost);
    if (brakeLean) return Vector3(1.f, 0.f, 0.f) * (s.ReverseTorque() * air * TutorialBrakeBoost);
  }
  // The limit and the curve concern pitch about the vehicle's own x axis, so the world spin is
  // brought into local space.
  const Vector3 spin = transform()->InverseTransformDirection(angularVelocity);
  const float m = s.MaxAngularVelocity();
  if (car->nitroActive || GameTime::Time() < car->steadyUntil) {
    // Boosted: the pedals' lean turns into a damper on the pitch spin, at most the stronger lean's torque.
    const float share = m > 0.f ? engine::Mathf::Clamp(spin.x / m, -1.f, 1.f) : 0.f;
    // The sign opposes the spin: with a limit of 4 and spin.x of 2, share is 0.5 and the result is
    // half the strongest torque towards negative x.
    const float strongest = std::max(s.ForwardTorque(), s.ReverseTorque()) * curve.Evaluate(0.f) * air;
    return Vector3(-share * strongest, 0.f, 0.f);
  }
  // Without a positive limit there is no room to spin: the curve reads its end.
  const float ratio = m > 0.f ? spin.magnitude() / m : 1.f;
  // Spin against the requested lean reads the curve at 0, so reversing a rotation gets the
  // starting factor. With a limit of 4 and a pure pitch spin of -3, gas reads the curve at 0.75;
  // at -4 it gives nothing.
  if (gasLean && spin.x > -m) {
    const float t = spin.x < 0.f ? ratio : 0.f;
    return Vector3(-1.f, 0.f, 0.f) * (s.ForwardTorque() * curve.Evaluate(t) * air);
  }
  if (brakeLean && spin.x < m) {
    const float t = spin.x > 0.f ? ratio : 0.f;
    return Vector3(1.f, 0.f, 0.f) * (s.ReverseTorque() * curve.Evaluate(t) * air);
  }
  return Vector3::zero();
}

void InputController::FixedUpdate() {
  engine::ConstantForce* force = leanForce.get();
  const engine::Rigidbody* vehicle = body.get();
  if (!force || !vehicle) return;
  // Written even when zero, because the component would otherwise go on applying the last torque.
  force->SetRelativeTorque(LeanTorque(vehicle->angularVelocity()));
}

}  // namespace crag
