#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// What a brain tells the virtual cameras it updates: the step and the real camera's shape.
struct CameraUpdateContext {
  float deltaTime = 0.0f;  // < 0: no history, snap to the goal
  float aspect = 16.0f / 9.0f;
  bool orthographic = false;
  Vector3 worldUp = Vector3::up();
};

}  // namespace engine
