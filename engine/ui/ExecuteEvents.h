#pragma once
// Calls an event interface on a game object's components, or finds the nearest object up the hierarchy that
// has a handler for it. Components may be added or removed by a handler while this runs.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

class ExecuteEvents {
 public:
  template <class Handler>
  [[nodiscard]] static bool CanHandle(const GameObject* object) {
    if (object == nullptr || object->IsDestroyPending() || !object->activeInHierarchy()) return false;
    for (const auto& c : object->components()) {
      if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get()) != nullptr) return true;
    }
    return false;
  }

  // The first object at or above `root` with an active handler.
  template <class Handler>
  [[nodiscard]] static GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* go = root; go;) {
      if (CanHandle<Handler>(go)) return go;
      Transform* parent = go->transform()->parent();
      go = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
  }

  // Calls the handler on every active component of `target` that has it; true when at least one did.
  template <class Handler, class Data>
  static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
    if (target == nullptr || target->IsDestroyPending() || !target->activeInHierarchy()) return false;
    bool handled = false;
    const auto& components = target->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component* c = components[i].get();
      if (!c->isActiveAndEnabled()) continue;
      if (auto* handler = dynamic_cast<Handler*>(c)) {
        (handler->*method)(data);
        handled = true;
      }
    }
    return handled;
  }

  // Executes on the first object at or above `root` that handles the event; returns it (or null).
  template <class Handler, class Data>
  static GameObject* ExecuteHierarchy(GameObject* root, Data& data, void (Handler::*method)(Data&)) {
    GameObject* target = GetEventHandler<Handler>(root);
    if (target) Execute<Handler>(target, data, method);
    return target;
  }
};

}  // namespace engine
