#pragma once
// A trigger near a wheel that pushes the wheel away from whatever it touches: 1000 N on entering, 10000 N on
// every physics step while the other collider stays inside, along the line from the closest point of the other
// collider's bounds to this trigger, applied at that point. The wheel is the body of the object three levels up.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace crag {

class WheelSizeTriggers : public engine::Behaviour {
 public:
  static constexpr float EnterForce = 1000.f;
  static constexpr float StayForce = 10000.f;

  [[nodiscard]] engine::Collider* WheelCollider() const { return wheelCollider.get(); }

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;

 private:
  void Push(const engine::Collider& other, float force) const;

  engine::Ref<engine::Collider> wheelCollider;
};

}  // namespace crag
