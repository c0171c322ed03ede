/*
 * Finds the screen animation behind an object reference, searching a game object's components in
 * order and testing other objects directly.
 */
#include "framework/screens/INorvaneScreenAnimation.h"

#include "engine/core/GameObject.h"

namespace crag {

INorvaneScreenAnimation* INorvaneScreenAnimation::Resolve(engine::Object* object) {
  if (!object) return nullptr;
  if (auto* go = dynamic_cast<engine::GameObject*>(object)) {
    for (const auto& component : go->components()) {
      if (auto* animation = dynamic_cast<INorvaneScreenAnimation*>(component.get())) return animation;
    }
    return nullptr;
  }
  // A cast across to an unrelated base; null when not implemented.
  return dynamic_cast<INorvaneScreenAnimation*>(object);
}

}  // namespace crag
