#pragma once
// The pool's test driver, its operations bound to the buttons of the pool's sample scene: fill the pool, show an
// object from it (or a copy of the one shown last) under `activeObjects`, and put the last one back.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace crag::samples {

class GameObjectPool;

class NorvanePoolTestScript final : public engine::Behaviour {
 public:
  engine::Ref<GameObjectPool> pool;
  engine::Ref<engine::Transform> activeObjects;
  engine::Ref<engine::GameObject> currentActiveObject;

  void InitPool();
  void GetFromPool();
  void GetCopyOfObject();
  void PutBackToPool();

 private:
  void Show(engine::GameObject* object);
};

}  // namespace crag::samples
