/*
 * Holds the motion that the vehicle kinds share, their model lookup and their constructors. Each
 * constructor resolves the body's transform once, and Move hands both to MoveVehicleBody. A
 * strategy doesn't own these pointers, so the body must outlive it.
 */
#include "samples/vehicles/VehicleStrategies.h"

#include <cmath>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "samples/common/SampleErrors.h"

namespace crag::samples {
namespace {

// Called from the constructors' initializer lists, so a null body throws before a strategy exists
// and Move needs no null check.
engine::Transform* NodeOf(engine::Rigidbody* body) {
  if (!body) throw NullReferenceError("Object reference not set to an instance of an object (a vehicle strategy needs a body).");
  return body->transform();
}

}  // namespace

void MoveVehicleBody(engine::Rigidbody& body, engine::Transform& bodyNode, engine::Vector3 target, float speed,
                     float turnSpeed, bool pitchTowardTarget) {
  using engine::Vector3;
  const float dt = engine::Time::deltaTime();
  const Vector3 p = bodyNode.position();
  const engine::Quaternion r = bodyNode.rotation();
  const Vector3 heading{target.x - p.x, pitchTowardTarget ? target.y - p.y : 0.f, target.z - p.z};
  // A zero heading has no direction to face: the vehicle keeps its rotation instead of snapping to a default.
  const engine::Quaternion look = heading == Vector3::zero() ? r : engine::Quaternion::LookRotation(heading, Vector3::up());
  // Each frame covers a fraction of the remaining turn: turnSpeed 2 at 0.02 s gives 4 %, so the
  // turn slows as it nears the heading.
  bodyNode.SetRotation(engine::Quaternion::Slerp(r, look, turnSpeed * dt));

  const Vector3 q = bodyNode.position();
  const Vector3 goal{target.x, 0.f, target.z};
  const Vector3 v = goal - q;
  const float s = (v.x * v.x + v.y * v.y) + v.z * v.z;
  const float m = speed * dt;
  // Comparing squares saves the root when the goal is within reach. At speed 3 and 0.02 s, m is
  // 0.06: a gap of 0.05 lands on the goal, a gap of 1 moves 0.06 along it. The zero test keeps the
  // division below from a zero length.
  if (s == 0.f || (m >= 0.f && s <= m * m)) {
    bodyNode.SetPosition(goal);
  } else {
    const float length = std::sqrt(s);
    bodyNode.SetPosition({q.x + m * (v.x / length), q.y + m * (v.y / length), q.z + m * (v.z / length)});
  }
  // Uses the rotation set above, so the velocity can still point away from the step while the turn
  // is unfinished.
  body.SetVelocity(bodyNode.forward() * speed);
}

const engine::GameObject* LoadVehicleModel(const char* name) {
  if (!engine::AssetDatabase::HasTemplate(name)) return nullptr;
  return engine::AssetDatabase::GetTemplate(name);
}

Car::Car(engine::Rigidbody* rigidbody, float speedValue, float turnSpeedValue)
    : speed(speedValue), turnSpeed(turnSpeedValue), body(rigidbody), bodyNode(NodeOf(rigidbody)) {}
Drone::Drone(engine::Rigidbody* rigidbody, float speedValue, float turnSpeedValue)
    : speed(speedValue), turnSpeed(turnSpeedValue), body(rigidbody), bodyNode(NodeOf(rigidbody)) {}
Hovercraft::Hovercraft(engine::Rigidbody* rigidbody, float speedValue, float turnSpeedValue)
    : speed(speedValue), turnSpeed(turnSpeedValue), body(rigidbody), bodyNode(NodeOf(rigidbody)) {}
Ship::Ship(engine::Rigidbody* rigidbody, float speedValue, float turnSpeedValue)
    : speed(speedValue), turnSpeed(turnSpeedValue), body(rigidbody), bodyNode(NodeOf(rigidbody)) {}

}  // namespace crag::samples
