/*
 * Keeps the process-wide drawing size and announces changes to it, while full-screen calls are
 * passed on to the current window.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/Window.h"

namespace engine {

void Screen::SetSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Compared after clamping, so SetSize(0, 0) on a 1x1 screen raises no event.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  // The new size is stored first, so handlers that read width() or height() see the values they
  // are passed.
  OnSizeChanged().Invoke(width_, height_);
}

bool Screen::fullScreen() {
  const Window* window = Window::Current();
  return window != nullptr && window->fullscreen();
}

void Screen::SetFullScreen(bool fullScreen) {
  if (Window* window = Window::Current()) window->SetFullscreen(fullScreen);
}

Event<int, int>& Screen::OnSizeChanged() {
  static Event<int, int> changed;
  return changed;
}

void Screen::Reset() {
  SetSize(kDefaultWidth, kDefaultHeight);
  dpi_ = kDefaultDpi;
}

}  // namespace engine
