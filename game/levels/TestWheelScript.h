#pragma once
// Copies a target's world position and rotation every frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace crag {

class TestWheelScript : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> targetTransform;

  void Update() override {
    if (const engine::Transform* target = targetTransform.get()) {
      transform()->SetPositionAndRotation(target->position(), target->rotation());
    }
  }
};

}  // namespace crag
