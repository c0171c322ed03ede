#pragma once
// Key names as scripts and settings write them: "a".."z", "0".."9", "space", "return" (or "enter"), "escape",
// "backspace", "tab", "left", "right", "up", "down", "leftshift", "rightshift", "leftctrl", "rightctrl",
// "leftalt", "rightalt", "f1".."f12". Case-insensitive.

#include <string_view>

#include "engine/input/Input.h"

namespace engine {

// KeyCode::None for an unknown name.
[[nodiscard]] KeyCode KeyCodeFromName(std::string_view name);
[[nodiscard]] std::string_view KeyName(KeyCode key);

}  // namespace engine
