#pragma once
// Developer helper: four screen templates with actions that load (shown) or unload each through the manager,
// for trying screen flows by hand. The game does not use it.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/screens/NorvaneScreen.h"

namespace crag {

class ScreenTest : public engine::Behaviour {
 public:
  static constexpr int ScreenCount = 4;

  void LoadScreen1() { Load(0); }
  void LoadScreen2() { Load(1); }
  void LoadScreen3() { Load(2); }
  void LoadScreen4() { Load(3); }
  void UnloadScreen1() { Unload(0); }
  void UnloadScreen2() { Unload(1); }
  void UnloadScreen3() { Unload(2); }
  void UnloadScreen4() { Unload(3); }

  std::array<engine::Ref<NorvaneScreen>, ScreenCount> screens;

 private:
  void Load(int index);
  void Unload(int index);
};

}  // namespace crag
