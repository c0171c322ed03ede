#pragma once
// Surface properties shared by colliders (an asset: colliders hold it by shared_ptr, copies share it). Read at every
// contact, so a change applies from the next step. The simulation has one friction coefficient: dynamicFriction.

#include <string>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicMaterial {
 public:
  PhysicMaterial() = default;
  explicit PhysicMaterial(std::string name) : name_(std::move(name)) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] float dynamicFriction() const { return dynamicFriction_; }
  void SetDynamicFriction(float value) { dynamicFriction_ = value < 0.f ? 0.f : value; }
  [[nodiscard]] float staticFriction() const { return staticFriction_; }
  void SetStaticFriction(float value) { staticFriction_ = value < 0.f ? 0.f : value; }
  // 0 = no bounce, 1 = no energy lost.
  [[nodiscard]] float bounciness() const { return bounciness_; }
  void SetBounciness(float value) { bounciness_ = value < 0.f ? 0.f : (value > 1.f ? 1.f : value); }
  [[nodiscard]] PhysicMaterialCombine frictionCombine() const { return frictionCombine_; }
  void SetFrictionCombine(PhysicMaterialCombine mode) { frictionCombine_ = mode; }
  [[nodiscard]] PhysicMaterialCombine bounceCombine() const { return bounceCombine_; }
  void SetBounceCombine(PhysicMaterialCombine mode) { bounceCombine_ = mode; }

  // The material of a collider without one.
  [[nodiscard]] static const PhysicMaterial& Default();

 private:
  std::string name_;
  float dynamicFriction_ = 0.6f;
  float staticFriction_ = 0.6f;
  float bounciness_ = 0.f;
  PhysicMaterialCombine frictionCombine_ = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine_ = PhysicMaterialCombine::Average;
};

}  // namespace engine
