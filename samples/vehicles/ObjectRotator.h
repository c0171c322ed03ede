#pragma once
// Spins its object about its own axes at a constant rate: rotationValues × rotationSpeed degrees a second,
// scaled by the time scale.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace crag::samples {

class ObjectRotator final : public engine::Behaviour {
 public:
  float rotationSpeed = 10.f;
  engine::Vector3 rotationValues{};

  void Update() override;
};

}  // namespace crag::samples
