#pragma once
// One hit of a ray or sweep query. The pointers are valid for the frame of the query (destruction is deferred).

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{};             // world point of impact
  Vector3 normal{};            // surface normal at the point, unit length
  float distance = 0.f;        // from the query origin along its direction
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
  int triangleIndex = -1;      // for triangle-mesh colliders

  // The body's transform when the collider is attached to one, else the collider's.
  [[nodiscard]] Transform* transform() const;
};

}  // namespace engine
