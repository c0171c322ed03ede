#pragma once
// How a kind of vehicle looks (the template of its model) and how it moves toward a target, one frame at a time.

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace crag::samples {

class IVehicle {
 public:
  virtual ~IVehicle() = default;
  IVehicle() = default;
  IVehicle(const IVehicle&) = delete;
  IVehicle& operator=(const IVehicle&) = delete;

  // The model's template, looked up afresh on every call; null when there is none.
  [[nodiscard]] virtual const engine::GameObject* GetModel() = 0;
  // Turns the body toward the target, steps it toward the target's point on the ground (height 0) and sets its
  // velocity to its forward axis times the speed.
  virtual void Move(engine::Vector3 target) = 0;
};

}  // namespace crag::samples
