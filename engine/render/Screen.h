#pragma once
// The size of what the game draws into, in pixels (the window's drawable size, high-DPI aware), and its dots per
// inch. Headless and before a window opens it reads 960x540 at 96 dpi; tests set it with SetSize. One per
// process, like the display it stands for.

#include "engine/event/Event.h"

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 960;
  static constexpr int kDefaultHeight = 540;
  static constexpr float kDefaultDpi = 96.f;

  [[nodiscard]] static int width() { return width_; }
  [[nodiscard]] static int height() { return height_; }
  [[nodiscard]] static float dpi() { return dpi_; }
  [[nodiscard]] static float aspect() { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.f; }
  // Sizes below 1 pixel are raised to 1. Raises OnSizeChanged when the size changes.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi) { dpi_ = dpi > 0.f ? dpi : kDefaultDpi; }
  [[nodiscard]] static bool fullScreen();
  static void SetFullScreen(bool fullScreen);  // no-op without a window
  // (width, height) after every change.
  [[nodiscard]] static Event<int, int>& OnSizeChanged();
  // Back to 960x540 at 96 dpi (tests).
  static void Reset();

 private:
  static inline int width_ = kDefaultWidth;
  static inline int height_ = kDefaultHeight;
  static inline float dpi_ = kDefaultDpi;
};

}  // namespace engine
