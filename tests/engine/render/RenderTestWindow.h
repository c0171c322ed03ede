#pragma once
// Shared by the pixel tests: one hidden 960x540 window on the offscreen video driver for the whole test binary
// (opening a GL context costs more than a test), and the folder the tests write their pictures to.

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace crag::testing {

inline engine::Window* RenderTestWindow() {
  static std::unique_ptr<engine::Window> window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.title = "render test";
    settings.hidden = true;
    settings.vsync = false;
    return engine::Window::Open(settings);
  }();
  return window.get();
}

inline std::filesystem::path TestOutputDir() {
  std::filesystem::path dir = CRAG_TEST_OUTPUT_DIR;
  dir /= "render";
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace crag::testing
