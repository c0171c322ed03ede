#pragma once
// The four kinds of vehicle. They differ only in the model they name, in whether the turn also pitches toward
// the target's height (the drone) or stays flat, and in the rates the driver gives them. Move works on values
// only and allocates nothing.

#include "engine/math/Vector3.h"
#include "samples/vehicles/IVehicle.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace crag::samples {

// Shared by the four: one frame of travel of `bodyNode` toward `target`.
void MoveVehicleBody(engine::Rigidbody& body, engine::Transform& bodyNode, engine::Vector3 target, float speed,
                     float turnSpeed, bool pitchTowardTarget);
// The template of that name, or null when none is registered (nothing is logged).
[[nodiscard]] const engine::GameObject* LoadVehicleModel(const char* name);

class Car final : public IVehicle {
 public:
  // Fails (NullReferenceError) without a body: there is no node to move.
  Car(engine::Rigidbody* body, float speed, float turnSpeed);
  [[nodiscard]] const engine::GameObject* GetModel() final { return LoadVehicleModel("Car"); }
  void Move(engine::Vector3 target) final { MoveVehicleBody(*body, *bodyNode, target, speed, turnSpeed, false); }

  const float speed;
  const float turnSpeed;
  engine::Rigidbody* const body;
  engine::Transform* const bodyNode;
};

class Drone final : public IVehicle {
 public:
  Drone(engine::Rigidbody* body, float speed, float turnSpeed);
  [[nodiscard]] const engine::GameObject* GetModel() final { return LoadVehicleModel("Drone"); }
  void Move(engine::Vector3 target) final { MoveVehicleBody(*body, *bodyNode, target, speed, turnSpeed, true); }

  const float speed;
  const float turnSpeed;
  engine::Rigidbody* const body;
  engine::Transform* const bodyNode;
};

class Hovercraft final : public IVehicle {
 public:
  Hovercraft(engine::Rigidbody* body, float speed, float turnSpeed);
  [[nodiscard]] const engine::GameObject* GetModel() final { return LoadVehicleModel("Hovercraft"); }
  void Move(engine::Vector3 target) final { MoveVehicleBody(*body, *bodyNode, target, speed, turnSpeed, false); }

  const float speed;
  const float turnSpeed;
  engine::Rigidbody* const body;
  engine::Transform* const bodyNode;
};

class Ship final : public IVehicle {
 public:
  Ship(engine::Rigidbody* body, float speed, float turnSpeed);
  [[nodiscard]] const engine::GameObject* GetModel() final { return LoadVehicleModel("Ship"); }
  void Move(engine::Vector3 target) final { MoveVehicleBody(*body, *bodyNode, target, speed, turnSpeed, false); }

  const float speed;
  const float turnSpeed;
  engine::Rigidbody* const body;
  engine::Transform* const bodyNode;
};

}  // namespace crag::samples
