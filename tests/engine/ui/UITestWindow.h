#pragma once
// Shared by the screenshot tests: one hidden window on the offscreen video driver for the whole binary, big
// enough for the 2x screens (smaller screens draw into its lower-left corner), and the folder the pictures go to.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/Window.h"

namespace crag::testing {

inline engine::Window* UITestWindow() {
  static std::unique_ptr<engine::Window> window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.title = "ui test";
    settings.width = 1920;
    settings.height = 1080;
    settings.hidden = true;
    settings.vsync = false;
    settings.resizable = false;
    return engine::Window::Open(settings);
  }();
  return window.get();
}

inline std::filesystem::path UITestOutputDir() {
  std::filesystem::path dir = CRAG_TEST_OUTPUT_DIR;
  dir /= "ui";
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace crag::testing
