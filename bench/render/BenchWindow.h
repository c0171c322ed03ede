#pragma once
// The render benches' one hidden 960x540 window on the offscreen video driver (llvmpipe through EGL here).

#include <cstdlib>
#include <memory>

#include "engine/render/Window.h"

namespace crag::bench {

inline engine::Window* BenchWindow() {
  static std::unique_ptr<engine::Window> window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.hidden = true;
    settings.vsync = false;
    return engine::Window::Open(settings);
  }();
  return window.get();
}

}  // namespace crag::bench
