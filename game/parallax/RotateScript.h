#pragma once
// Spins its object about an axis of its own at a constant rate in real time (windmills, signs), so pausing the
// game does not stop the scenery.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace crag {

class RotateScript : public engine::Behaviour {
 public:
  float rotationSpeed = 0.f;  // degrees per second
  engine::Vector3 rotationAxis = engine::Vector3::up();

  void Update() override;
};

}  // namespace crag
