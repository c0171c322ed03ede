/*
 * Answers static input queries by forwarding each one to the InputSystem of the current world. The
 * system is looked up again on every call and nothing about it is cached here, so a change of
 * world takes effect at the next query. When there is no system, callers get false, zero or an
 * empty result and need no check of their own.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Queries read the current world's input system; without a world or before the system exists nothing is held.
const InputSystem* Current() {
  World* world = World::TryCurrent();
  return world != nullptr ? world->FindSystem<InputSystem>() : nullptr;
}

// touches() returns a reference, so the empty list has to outlive the call; a local vector would
// dangle.
const std::vector<Touch>& NoTouches() {
  static const std::vector<Touch> none;
  return none;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
  const InputSystem* s = Current();
  return s != nullptr && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
  const InputSystem* s = Current();
  return s != nullptr && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  const InputSystem* s = Current();
  return s != nullptr && s->GetKeyUp(key);
}
bool Input::anyKey() {
  const InputSystem* s = Current();
  return s != nullptr && s->anyKey();
}
bool Input::GetMouseButton(int button) {
  const InputSystem* s = Current();
  return s != nullptr && s->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
  const InputSystem* s = Current();
  return s != nullptr && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  const InputSystem* s = Current();
  return s != nullptr && s->GetMouseButtonUp(button);
}
Vector2 Input::mousePosition() {
  const InputSystem* s = Current();
  return s != nullptr ? s->mousePosition() : Vector2{};
}
Vector2 Input::mouseScrollDelta() {
  const InputSystem* s = Current();
  return s != nullptr ? s->mouseScrollDelta() : Vector2{};
}
float Input::GetAxis(std::string_view name) {
  const InputSystem* s = Current();
  return s != nullptr ? s->GetAxis(name) : 0.f;
}
int Input::touchCount() {
  const InputSystem* s = Current();
  return s != nullptr ? static_cast<int>(s->touches().size()) : 0;
}
// An index outside the list gives a default Touch, with finger 0 and phase Began. That looks like
// a real touch, so callers should compare the index with touchCount() first.
Touch Input::GetTouch(int index) {
  const std::vector<Touch>& all = touches();
  if (index < 0 || index >= static_cast<int>(all.size())) return Touch{};
  return all[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() {
  const InputSystem* s = Current();
  return s != nullptr ? s->touches() : NoTouches();
}
// The result is a view, not a copy; copy the characters to keep them beyond this frame.
std::string_view Input::inputString() {
  const InputSystem* s = Current();
  return s != nullptr ? s->inputString() : std::string_view{};
}

}  // namespace engine
