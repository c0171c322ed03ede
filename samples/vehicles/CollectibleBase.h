#pragma once
// The template-method sample: a pickup that the sample vehicle drives through runs one fixed sequence (apply the
// pickup, play its sound, show its particle object), and each kind fills in its own steps. A pickup stays where
// it is and collects again on every new entry.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace crag::samples {

class Vehicle;

class CollectibleBase : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> particle;  // switched on when collected; may be absent

  virtual void Collect(Vehicle& /*vehicle*/) {}
  virtual void PlayPickupSound() = 0;
  void ShowParticle();

  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace crag::samples
