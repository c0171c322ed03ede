/*
 * Resolves a target object or a screen point into mouse-move, pointer-down and pointer-up calls on
 * the current world's InputSystem. The object overload of Click gets its point from ScreenPointOf
 * and passes it to the point overload. PressAt, some MoveTo calls and ReleaseAt make up a drag. No
 * state is kept here between calls, so the caller must pair each press with a release.
 */
#include "engine/ui/UIPointerDriver.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

std::optional<Vector2> UIPointerDriver::ScreenPointOf(const GameObject* target) {
  if (target == nullptr || !target->activeInHierarchy()) return std::nullopt;
  const auto* rt = target->GetComponent<RectTransform>();
  if (rt == nullptr) return std::nullopt;
  return RectTransformUtility::ScreenCenter(*rt);
}

bool UIPointerDriver::Click(const GameObject* target) {
  const std::optional<Vector2> point = ScreenPointOf(target);
  if (!point) return false;
  Click(*point);
  return true;
}

void UIPointerDriver::Click(Vector2 screenPoint) {
  InputSystem& input = World::Current().System<InputSystem>();
  // The move goes first, so the pointer is already at the point when the press arrives.
  input.InjectMouseMove(screenPoint);
  input.InjectPointerDown(screenPoint);
  input.InjectPointerUp(screenPoint);
}

void UIPointerDriver::PressAt(Vector2 screenPoint) {
  InputSystem& input = World::Current().System<InputSystem>();
  input.InjectMouseMove(screenPoint);
  input.InjectPointerDown(screenPoint);
}

void UIPointerDriver::MoveTo(Vector2 screenPoint) {
  World::Current().System<InputSystem>().InjectMouseMove(screenPoint);
}

void UIPointerDriver::ReleaseAt(Vector2 screenPoint) {
  InputSystem& input = World::Current().System<InputSystem>();
  input.InjectMouseMove(screenPoint);
  input.InjectPointerUp(screenPoint);
}

}  // namespace engine
