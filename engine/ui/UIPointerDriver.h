#pragma once
// Taps and drags UI elements by name or object through the real input path (queued into the input system,
// routed by the event system at the next frame, hit-tested like a finger): for tests and scripted input.

#include <optional>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

class UIPointerDriver {
 public:
  // The screen point at the centre of the object's rect (through the camera for world-space canvases); nullopt
  // when it has no rect or is inactive.
  [[nodiscard]] static std::optional<Vector2> ScreenPointOf(const GameObject* target);
  // Queues a press and a release at the object's centre; false when it has no screen point.
  static bool Click(const GameObject* target);
  static void Click(Vector2 screenPoint);
  static void PressAt(Vector2 screenPoint);
  static void MoveTo(Vector2 screenPoint);
  static void ReleaseAt(Vector2 screenPoint);
};

}  // namespace engine
