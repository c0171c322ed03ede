#pragma once
// Turns a fender with the height of its wheel: the wheel's local height between effectStartYpos and
// effectEndYpos picks an angle between minRotation and maxRotation (Euler degrees). Moving toward the max
// rotation past the current target it snaps; otherwise it eases there by a spherical blend of frame time x 5.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace crag {

class FenderRotationHelper : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> targetTransform;  // the wheel
  engine::Vector3 minRotation{};
  engine::Vector3 maxRotation{};
  float effectStartYpos = 0.f;
  float effectEndYpos = 1.f;

  // Where the wheel's local height lies between the two heights, 0..1 (a step at the start height when both are
  // the same).
  [[nodiscard]] float Blend(float wheelLocalY) const;
  [[nodiscard]] float TotalAngle() const { return totalAngle; }

  void Start() override;
  void Update() override;

 private:
  float totalAngle = 0.f;
  engine::Quaternion targetRotation{};
};

}  // namespace crag
