/*
 * Orbits a target: input changes yaw, pitch and the desired distance, the applied rotation and
 * current distance ease toward them, and the position is then worked out backwards from the
 * target. Init seeds this state from the transform before the first LateUpdate. It runs on enable
 * as well as on start, so enabling again resets the zoom to averageDistance.
 */
#include "samples/vehicles/CameraRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace crag::samples {
namespace {

constexpr float kStep = 0.02f;  // the per-frame time the camera's rates are written for

}  // namespace

float CameraRotate::AngleBetween(engine::Vector3 from, engine::Vector3 to) {
  const float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (lengths < 1e-15f) return 0.f;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  const float cosine = std::clamp(engine::Vector3::Dot(from, to) / lengths, -1.f, 1.f);
  return std::acos(cosine) * 57.29578f;
}

void CameraRotate::Init() {
  engine::Transform* self = transform();
  // A target that is set or was made by an earlier Init is kept, so the second call adds no other
  // object.
  if (!targetObject.get()) {
    engine::GameObject* target = engine::GameObject::Create("Cam Target");
    target->transform()->SetPosition(self->position() + self->forward() * averageDistance);
    targetObject = target->transform();
  }
  currentDistance_ = desiredDistance_ = averageDistance;
  orbitPosition_ = self->position();
  appliedRotation_ = currentRotation_ = desiredRotation_ = self->rotation();
  yaw_ = AngleBetween(engine::Vector3::right(), self->right());
  pitch_ = AngleBetween(engine::Vector3::up(), self->up());
  orbitPosition_ = targetObject.get()->position() -
                   (appliedRotation_ * engine::Vector3::forward() * currentDistance_ + targetOffset);
}

float CameraRotate::LimitedPitch(float pitch) const {
  // Undoes at most one full turn before limiting: with the default limits -400 becomes -40 and
  // stays, while -100 is cut to -80.
  if (pitch < -360.f) pitch += 360.f;
  if (pitch > 360.f) pitch -= 360.f;
  return std::clamp(pitch, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
}

void CameraRotate::TurnToward(float factor) {
  // The limited pitch is stored back, so dragging past a limit builds up no excess to undo.
  pitch_ = LimitedPitch(pitch_);
  desiredRotation_ = engine::Quaternion::Euler(pitch_, yaw_, 0.f);
  currentRotation_ = transform()->rotation();
  // The engine's blend takes the shorter way round and never normalises a zero blend.
  appliedRotation_ = engine::Quaternion::Lerp(currentRotation_, desiredRotation_, factor);
  transform()->SetRotation(appliedRotation_);
}

void CameraRotate::LateUpdate() {
  using engine::Input;
  engine::Transform* target = targetObject.get();
  if (!target) return;
  if (Input::GetMouseButton(2) && Input::GetKey(engine::KeyCode::LeftAlt) && Input::GetKey(engine::KeyCode::LeftControl)) {
    // Scales with the distance: at 5 with zoomSpeed 40, a mouse movement of 1 takes off 0.5. This
    // branch neither turns the view nor resets the idle time.
    desiredDistance_ += std::fabs(desiredDistance_) *
                        (Input::GetAxis("Mouse Y") * -kStep * static_cast<float>(zoomSpeed) * 0.125f);
  } else if (Input::GetMouseButton(0)) {
    yaw_ += Input::GetAxis("Mouse X") * xSpeed * kStep;
    pitch_ -= Input::GetAxis("Mouse Y") * ySpeed * kStep;
    TurnToward(zoomDampening * kStep);
    idleTime_ = 0.f;
    idleBlend_ = 0.f;
  } else {
    idleTime_ += kStep;
    // With the default of 1, the turn starts after about 50 frames without a drag.
    if (idleTime_ > rotateOnOff && rotateOnOff > 0.f) {
      // Grows from 0.0001 on the first step, slowly and then faster, up to 1, where the default
      // xSpeed turns 0.2 degrees per frame.
      idleBlend_ = std::clamp(idleBlend_ + (idleBlend_ + kStep) * 0.005f, 0.f, 1.f);
      yaw_ += xSpeed * 0.001f * idleBlend_;
    }
    TurnToward(zoomDampening * kStep * 2.f);
  }

  desiredDistance_ -= Input::GetAxis("Mouse ScrollWheel") * kStep * static_cast<float>(zoomSpeed) * std::fabs(desiredDistance_);
  // Written out rather than std::clamp, which has no answer when minDistance is above maxDistance.
  desiredDistance_ = desiredDistance_ < minDistance ? minDistance : (desiredDistance_ > maxDistance ? maxDistance : desiredDistance_);
  // Closes a tenth of the gap per frame by default, so 5 heading for 10 moves to 5.5; the clamp
  // prevents overshooting.
  currentDistance_ += (desiredDistance_ - currentDistance_) * std::clamp(zoomDampening * kStep, 0.f, 1.f);
  orbitPosition_ = target->position() - (appliedRotation_ * engine::Vector3::forward() * currentDistance_ + targetOffset);
  transform()->SetPosition(orbitPosition_);
}

}  // namespace crag::samples
