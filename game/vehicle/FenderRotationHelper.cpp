/*
 * Turns the wheel's local height into a blend factor each frame, and that factor into a target
 * rotation that the fender snaps or eases to.
 */
#include "game/vehicle/FenderRotationHelper.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace crag {

using engine::Quaternion;

void FenderRotationHelper::Start() {
  const Quaternion min = Quaternion::Euler(minRotation);
  const Quaternion max = Quaternion::Euler(maxRotation);
  // Nearly equal rotations count as zero range, which keeps Update from dividing by it.
  totalAngle = engine::Mathf::Abs(Quaternion::Dot(min, max)) > 0.999999f ? 0.f : Quaternion::Angle(min, max);
}

float FenderRotationHelper::Blend(float wheelLocalY) const {
  const float span = effectEndYpos - effectStartYpos;
  if (span == 0.f) return wheelLocalY >= effectStartYpos ? 1.f : 0.f;
  return engine::Mathf::Clamp01((wheelLocalY - effectStartYpos) / span);
}

void FenderRotationHelper::Update() {
  const engine::Transform* wheel = targetTransform.get();
  if (!wheel) return;
  const float t = Blend(wheel->localPosition().y);
  targetRotation = Quaternion::Euler(minRotation + (maxRotation - minRotation) * t);
  const float remaining = Quaternion::Angle(targetRotation, Quaternion::Euler(maxRotation));
  // About one axis from 0 to 40 degrees, t = 0.75 leaves 10 degrees, and 0.75 > 0.25 snaps; t =
  // 0.25 leaves 30 and eases.
  if (totalAngle > 0.f && t > remaining / totalAngle) {
    transform()->SetLocalRotation(targetRotation);
  } else {
    transform()->SetLocalRotation(
        Quaternion::Slerp(transform()->localRotation(), targetRotation, engine::Time::deltaTime() * 5.f));
  }
}

}  // namespace crag
