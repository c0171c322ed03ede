#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace crag {

// The wheel itself: geometry, spin, torques and the pose of the current substep.
struct Wheel {
  float radius = 0.5f;
  float width = 0.3f;
  float mass = 20.f;
  float inertia = 2.5f;          // kg·m², 0.5 x mass x radius² unless set
  bool customInertia = false;
  float angularVelocity = 0.f;   // rad/s about the wheel's right axis; positive rolls forward
  float prevAngularVelocity = 0.f;
  float motorTorque = 0.f;
  float brakeTorque = 0.f;
  float load = 0.f;              // 0..1000, see WheelController
  float camber = 0.f;            // degrees
  float rpm = 0.f;
  float visualAngle = 0.f;       // degrees of spin shown on the visual
  engine::Vector3 worldPosition{};
  engine::Vector3 up{0.f, 1.f, 0.f};
  engine::Vector3 forward{0.f, 0.f, 1.f};
  engine::Vector3 right{1.f, 0.f, 0.f};
  engine::Ref<engine::Transform> visual;  // spun about its local x; the tyre mesh
};

}  // namespace crag
