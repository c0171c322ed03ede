#pragma once
// The ears of the scene. The game's sounds are 2D, so the component itself only marks where a listener belongs;
// the static pause and volume act on every source of the current world: pause holds every voice except those
// of sources with ignoreListenerPause (menus keep their clicks while the game is paused), and volume scales the
// whole mix (0..1).

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
 public:
  static void SetPause(bool paused);
  [[nodiscard]] static bool pause();
  static void SetVolume(float volume);
  [[nodiscard]] static float volume();
};

}  // namespace engine
