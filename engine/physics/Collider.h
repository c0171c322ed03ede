#pragma once
// Base of the collision shapes. A collider belongs to the nearest Rigidbody among its own object and its parents
// (attachedRigidbody); without one it is static. Solid colliders of a body form its compound shape; triggers get
// their own overlap object that follows the body. Static colliders follow their transform: moving one (or an
// ancestor) by code is picked up at the next step, so a static wall may be moved every step.
//
// Trigger and collision callbacks go to every component of the collider's object and, for a collider on a child
// of its body, of the body's object too (disabled behaviours included, as the callbacks may re-enable them).
// Disabling a collider while it touches something ends those contacts with their Exit callbacks at once.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/math/Bounds.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;

namespace detail {
struct ColliderState;
struct ShapeBuild;
class PhysicsScene;
}  // namespace detail

class Collider : public Behaviour {
 public:
  Collider();
  Collider(const Collider& other);  // settings only; the copy builds its own shape when enabled
  ~Collider() override;

  [[nodiscard]] bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // A trigger that only has to meet other triggers (a pickup sensor sweeping the ground) skips every solid it
  // overlaps: no pair, no contact work, no trigger events with solids.
  [[nodiscard]] bool detectsTriggersOnly() const { return detectsTriggersOnly_; }
  void SetDetectsTriggersOnly(bool only);
  // Null means PhysicMaterial::Default().
  [[nodiscard]] const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) { material_ = std::move(material); }
  [[nodiscard]] const PhysicMaterial& EffectiveMaterial() const {
    return material_ ? *material_ : PhysicMaterial::Default();
  }

  [[nodiscard]] Rigidbody* attachedRigidbody() const;
  // World bounds of the shape; empty at the transform's position while the collider is not enabled.
  [[nodiscard]] Bounds bounds() const;
  [[nodiscard]] Vector3 ClosestPointOnBounds(Vector3 position) const { return bounds().ClosestPoint(position); }
  // The point of the shape nearest to `position` (the position itself when inside).
  [[nodiscard]] virtual Vector3 ClosestPoint(Vector3 position) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Internal to the physics module.
  [[nodiscard]] detail::ColliderState* State() const { return state_.get(); }
  // Fills `out` with a new shape for the given world scale; leaves out.shape empty when the settings are unusable.
  virtual void BuildShape(detail::ShapeBuild& out, Vector3 lossyScale) const = 0;
  // Changes when shared source data (a mesh) is edited, so the shape is rebuilt.
  [[nodiscard]] virtual std::uint32_t SourceVersion() const { return 0; }

 protected:
  // Size, centre or mesh changed: rebuild the shape at the next physics sync.
  void ShapeChanged();

 private:
  friend class detail::PhysicsScene;
  bool isTrigger_ = false;
  bool detectsTriggersOnly_ = false;
  std::shared_ptr<PhysicMaterial> material_;
  std::unique_ptr<detail::ColliderState> state_;
};

}  // namespace engine
