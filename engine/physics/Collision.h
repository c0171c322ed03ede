#pragma once
// What OnCollisionEnter/Stay/Exit receive: the other collider and the contact points, seen from the receiver.
// The contact span is only valid during the callback; copy what must outlive it.

#include <span>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point{};                 // world position (midway between the two surfaces)
  Vector3 normal{};                // unit normal pointing from the other collider towards this one
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
  float separation = 0.f;          // negative when the shapes overlap
  Vector3 impulse{};               // impulse the solver applied to this side at the point, N·s
};

class Collision {
 public:
  Collision() = default;
  Collision(Collider* other, Rigidbody* otherBody, std::span<const ContactPoint> contacts, Vector3 impulse,
            Vector3 relativeVelocity)
      : collider_(other), rigidbody_(otherBody), contacts_(contacts), impulse_(impulse), relativeVelocity_(relativeVelocity) {}

  [[nodiscard]] Collider* collider() const { return collider_; }
  [[nodiscard]] Rigidbody* rigidbody() const { return rigidbody_; }
  [[nodiscard]] GameObject* gameObject() const;   // the other collider's object
  [[nodiscard]] Transform* transform() const;     // the other body's transform, else the other collider's
  [[nodiscard]] int contactCount() const { return static_cast<int>(contacts_.size()); }
  [[nodiscard]] const ContactPoint& GetContact(int index) const { return contacts_[static_cast<std::size_t>(index)]; }
  [[nodiscard]] std::span<const ContactPoint> contacts() const { return contacts_; }
  // Total impulse applied to the receiver by this contact pair during the step.
  [[nodiscard]] Vector3 impulse() const { return impulse_; }
  // Velocity of the other body minus the receiver's, both taken before the step that made the contact.
  [[nodiscard]] Vector3 relativeVelocity() const { return relativeVelocity_; }

 private:
  Collider* collider_ = nullptr;
  Rigidbody* rigidbody_ = nullptr;
  std::span<const ContactPoint> contacts_;
  Vector3 impulse_{};
  Vector3 relativeVelocity_{};
};

}  // namespace engine
