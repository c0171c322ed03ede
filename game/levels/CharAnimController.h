#pragma once
// The driver's animation: "Acceleration" follows how far the target has swung along `axis` (over `range`),
// "BikePosition" poses a rider on a bike, and "Fail" plays the fall when the driver goes down.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vector3.h"
#include "game/flow/FailCause.h"

namespace crag {

class CharAnimController : public engine::Behaviour {
 public:
  CharAnimController();
  CharAnimController(const CharAnimController& other) = default;

  // ---- designer values ----
  bool isBike = false;
  engine::Ref<engine::Animator> animator;
  engine::Vector3 axis{0.f, 0.f, 1.f};
  engine::Ref<engine::Transform> targetTransform;
  float range = 1.f;  // must not be 0; a zero range leaves "Acceleration" at 0

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HandleGameFail(FailCause cause);

  int bikePositionParameter = 0;
  int accelerationParameter = 0;
  int failParameter = 0;
  engine::Subscription failListener;
};

}  // namespace crag
