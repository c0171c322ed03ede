/*
 * Stores properties and actions in the order added and finds them by a linear search on the name,
 * where the first match wins.
 */
#include "engine/debug/DebugOptionContainer.h"

namespace engine {

void DebugOptionContainer::AddAction(std::string name, std::function<void()> invoke, std::string category) {
  // An empty category becomes "Default", so the action doesn't land under a blank heading.
  actions_.push_back({std::move(name), category.empty() ? "Default" : std::move(category), std::move(invoke)});
}

DebugProperty* DebugOptionContainer::FindProperty(std::string_view name) {
  for (DebugProperty& p : properties_) {
    if (p.name() == name) return &p;
  }
  return nullptr;
}

const DebugAction* DebugOptionContainer::FindAction(std::string_view name) const {
  for (const DebugAction& a : actions_) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

bool DebugOptionContainer::Invoke(std::string_view action) const {
  const DebugAction* found = FindAction(action);
  // An action with an empty function also gives false; calling it would throw.
  if (!found || !found->invoke) return false;
  found->invoke();
  return true;
}

}  // namespace engine
