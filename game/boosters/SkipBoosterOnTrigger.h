#pragma once
// A skip zone on a level segment: while the vehicle is inside its trigger the skip booster is offered, with the
// zone's spline and the follower that carries the vehicle along it.
//
// A vehicle is made of several colliders and each one enters and leaves on its own, so the zone counts the
// vehicle's colliders inside and offers the skip from the first one in until the last one is out.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"

namespace crag {

class carController;

class SkipBoosterOnTrigger : public engine::Behaviour {
 public:
  // ---- designer data ----
  engine::Ref<engine::SplineComputer> splineComputer;
  engine::Ref<engine::SplineFollower> splineFollower;

  [[nodiscard]] bool VehicleInside() const { return collidersInside > 0; }

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void OnDisable() override;

 private:
  [[nodiscard]] static carController* VehicleOf(const engine::Collider* other);

  int collidersInside = 0;
};

}  // namespace crag
