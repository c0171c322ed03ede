#pragma once
// The look-up behind the services' Instance properties: the cached object while it lives (and is not being
// destroyed), else the first live one of its type in the loaded scenes, which is then cached; null when there is
// none or no world.

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
[[nodiscard]] T* FindCached(Ref<T>& cache) {
  if (T* stored = cache.get(); stored && !stored->IsDestroyPending()) return stored;
  cache = nullptr;
  if (!World::TryCurrent()) return nullptr;
  cache = FindObjectOfType<T>();
  return cache.get();
}

}  // namespace engine
