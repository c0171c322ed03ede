#pragma once
// On the desktop the keyboard holds the on-screen pedals: on the pedal's object, any of `keys` going down presses
// the pedal and the last of them coming up releases it, through the same calls a finger's press and release make.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"

namespace crag {

class PedalKeyboardInput : public engine::Behaviour {
 public:
  std::vector<engine::KeyCode> keys;

  void Update() override;
  void OnDisable() override;

 private:
  bool held = false;
};

}  // namespace crag
