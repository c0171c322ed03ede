#pragma once
// The strip of ground under the garage spot, drawn only while no run is on: a run's stage builds its own ground
// there, and the two surfaces would show through each other.

#include "engine/core/Behaviour.h"
#include "engine/event/Subscription.h"

namespace crag {

class GarageGround : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(bool shown);

  engine::SubscriptionSet listeners;
};

}  // namespace crag
