/*
 * Each frame turns the target's tilt into a blend value: 350 degrees reads as -10, and over 15
 * gives about -0.67.
 */
#include "game/levels/ExhaustGroupRigHelper.h"

namespace crag {

void ExhaustGroupRigHelper::Update() {
  engine::Animator* a = animator.get();
  const engine::Transform* target = rotationTarget.get();
  if (!a || !target) return;
  const float angle = SignedAngle(target->localEulerAngles().x);
  a->SetFloat("Blend", maxRotation != 0.f ? angle / maxRotation : 0.f);
}

}  // namespace crag
