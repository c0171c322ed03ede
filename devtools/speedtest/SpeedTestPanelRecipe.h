#pragma once
// The speed-test overlay as the game scene carries it: a hidden panel of six labels on a canvas of its own,
// left of the run below the fuel gauge, and the in-game test controller that shows it from the debug panel.

namespace engine {
class GameObject;
}

namespace crag::devtools {

class CragInGameTestController;

struct SpeedTestPanel {
  engine::GameObject* panel = nullptr;  // carries TestSpeedText; hidden until the option shows it
  CragInGameTestController* controller = nullptr;
};

SpeedTestPanel BuildSpeedTestPanel();

}  // namespace crag::devtools
