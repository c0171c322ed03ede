#pragma once
// Keyboard, mouse and touch state for the current frame, fed by the window's events or by scripted input
// through the same path (InputSystem). Positions are window pixels, (0,0) at the bottom-left, y up. The mouse
// also appears as touch 0 while its left button is held.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class KeyCode : std::uint16_t {
  None = 0,
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space = ' ', Return = '\r', Escape = 27, Backspace = 8, Tab = '\t',
  LeftArrow = 256, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  [[nodiscard]] static bool GetKey(KeyCode key);       // held
  [[nodiscard]] static bool GetKeyDown(KeyCode key);   // went down this frame
  [[nodiscard]] static bool GetKeyUp(KeyCode key);     // went up this frame
  [[nodiscard]] static bool anyKey();
  [[nodiscard]] static bool GetMouseButton(int button);      // 0 left, 1 right, 2 middle
  [[nodiscard]] static bool GetMouseButtonDown(int button);
  [[nodiscard]] static bool GetMouseButtonUp(int button);
  [[nodiscard]] static Vector2 mousePosition();
  [[nodiscard]] static Vector2 mouseScrollDelta();
  // "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Horizontal", "Vertical"; 0 for an unknown axis.
  [[nodiscard]] static float GetAxis(std::string_view name);
  [[nodiscard]] static int touchCount();
  [[nodiscard]] static Touch GetTouch(int index);
  [[nodiscard]] static const std::vector<Touch>& touches();
  // Text typed this frame (UTF-8), for input fields.
  [[nodiscard]] static std::string_view inputString();
};

}  // namespace engine
