#pragma once
// One raw input event as the window, a script or a test delivers it to InputSystem.

#include <cstdint>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace engine {

struct InputEvent {
  enum class Type : std::uint8_t { Key, MouseMove, MouseButton, Scroll, Touch, Text, ReleaseAll };

  Type type = Type::Key;
  KeyCode key = KeyCode::None;
  bool down = false;
  int button = 0;          // mouse button (0 left, 1 right, 2 middle) or finger id
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;        // pixels, bottom-left origin; scroll delta for Scroll
  std::uint32_t textOffset = 0, textLength = 0;  // into the system's text queue

  [[nodiscard]] static InputEvent Key(KeyCode k, bool isDown) {
    InputEvent e;
    e.type = Type::Key;
    e.key = k;
    e.down = isDown;
    return e;
  }
  [[nodiscard]] static InputEvent MouseMove(Vector2 p) {
    InputEvent e;
    e.type = Type::MouseMove;
    e.position = p;
    return e;
  }
  [[nodiscard]] static InputEvent MouseButton(int b, bool isDown, Vector2 p) {
    InputEvent e;
    e.type = Type::MouseButton;
    e.button = b;
    e.down = isDown;
    e.position = p;
    return e;
  }
  [[nodiscard]] static InputEvent Scroll(Vector2 delta) {
    InputEvent e;
    e.type = Type::Scroll;
    e.position = delta;
    return e;
  }
  [[nodiscard]] static InputEvent TouchEvent(int fingerId, TouchPhase p, Vector2 pos) {
    InputEvent e;
    e.type = Type::Touch;
    e.button = fingerId;
    e.phase = p;
    e.position = pos;
    return e;
  }
  [[nodiscard]] static InputEvent ReleaseAll() {
    InputEvent e;
    e.type = Type::ReleaseAll;
    return e;
  }
};

}  // namespace engine
