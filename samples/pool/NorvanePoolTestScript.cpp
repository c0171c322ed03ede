/*
 * Passes button presses on to the pool and remembers the object shown last, which both copying and
 * putting back work on. Without a pool each operation does nothing.
 */
#include "samples/pool/NorvanePoolTestScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "samples/pool/GameObjectPool.h"

namespace crag::samples {

void NorvanePoolTestScript::InitPool() {
  if (GameObjectPool* target = pool.get()) target->PopulatePool();
}

void NorvanePoolTestScript::Show(engine::GameObject* object) {
  // The object shown before stays current in that case.
  if (!object) return;  // the pool said why it had nothing
  object->transform()->SetParent(activeObjects.get(), true);
  // A local position counts from the parent, so it is zeroed after the move under the new one;
  // activation comes last, when the object is in place.
  object->transform()->SetLocalPosition({0.f, 0.f, 0.f});
  currentActiveObject = object;
  object->SetActive(true);
}

void NorvanePoolTestScript::GetFromPool() {
  if (GameObjectPool* target = pool.get()) Show(target->GetFromPool());
}

void NorvanePoolTestScript::GetCopyOfObject() {
  if (GameObjectPool* target = pool.get()) Show(target->GetACopyOfObject(currentActiveObject.get()));
}

void NorvanePoolTestScript::PutBackToPool() {
  if (GameObjectPool* target = pool.get()) target->PutBackToPool(currentActiveObject.get());
}

}  // namespace crag::samples
