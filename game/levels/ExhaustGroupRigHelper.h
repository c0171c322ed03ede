#pragma once
// Blends the exhaust rig with its tilt: "Blend" = the target's signed local x angle (degrees, -180..180) over
// `maxRotation`.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace crag {

class ExhaustGroupRigHelper : public engine::Behaviour {
 public:
  // ---- designer values ----
  engine::Ref<engine::Transform> rotationTarget;
  engine::Ref<engine::Animator> animator;
  float maxRotation = 15.f;  // must not be 0; a zero maximum leaves "Blend" at 0
  float minRotation = -15.f;  // unused

  // The signed angle for an Euler angle in 0..360.
  [[nodiscard]] static float SignedAngle(float degrees) { return degrees > 180.f ? degrees - 360.f : degrees; }

  void Update() override;
};

}  // namespace crag
