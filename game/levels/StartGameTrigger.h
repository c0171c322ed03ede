#pragma once
// A trigger at a run's start that notices the vehicle's sensor and does nothing with it.

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"

namespace crag {

class StartGameTrigger : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider* other) override {
    if (other) (void)other->CompareTag("ignoreSensor");
  }
};

}  // namespace crag
