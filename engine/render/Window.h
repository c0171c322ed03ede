#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context (GLEW), resizable, high-DPI aware, F11 toggles
// fullscreen. One at a time (Window::Current()); the app opens it before the world and closes it after.
// SDL_VIDEODRIVER=offscreen gives a real GL context with no display (tests, screenshots).
//
// As an input source it drains SDL's event queue each frame: every event is first raised on OnSdlEvent (the
// debug UI backend listens), then window events become Screen size changes and the world's application
// focus/pause (focus loss pauses, minimising pauses), quit requests quit the world, and key, mouse, wheel, text
// and finger events are injected into the InputSystem in window pixels with (0,0) at the bottom-left.

#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/input/InputSystem.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class GlRenderer;

struct WindowSettings {
  std::string title = "Crag";
  int width = 960;            // in screen points; the drawable may be larger on high-DPI screens
  int height = 540;
  bool resizable = true;
  bool fullscreen = false;
  bool hidden = false;        // offscreen rendering (screenshots, tests)
  bool vsync = true;
  bool pauseOnFocusLoss = true;
};

class Window final : public InputEventSource {
 public:
  // Null with one error line when SDL video or the GL context cannot be made.
  [[nodiscard]] static std::unique_ptr<Window> Open(const WindowSettings& settings = {});
  [[nodiscard]] static Window* Current() { return current_; }
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  [[nodiscard]] SDL_Window* sdlWindow() const { return window_; }
  [[nodiscard]] void* glContext() const { return context_; }
  [[nodiscard]] GlRenderer& renderer() { return *renderer_; }
  [[nodiscard]] Event<const SDL_Event&>& OnSdlEvent() { return onSdlEvent_; }

  // Drawable size in pixels.
  [[nodiscard]] int width() const { return drawableWidth_; }
  [[nodiscard]] int height() const { return drawableHeight_; }
  [[nodiscard]] bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool fullscreen);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
  [[nodiscard]] bool focused() const { return focused_; }
  [[nodiscard]] bool minimized() const { return minimized_; }
  [[nodiscard]] bool closeRequested() const { return closeRequested_; }
  void SetVsync(bool on);

  void Present();
  void PumpInput(InputSystem& input) override;
  // Drains SDL events without an input system (a frame with no world yet).
  void PumpEvents();

 private:
  Window() = default;
  void Handle(const SDL_Event& event, InputSystem* input);
  void RefreshSize();
  [[nodiscard]] Vector2 ToPixels(float x, float y) const;
  [[nodiscard]] int FingerSlot(long long fingerId, bool allocate);

  static inline Window* current_ = nullptr;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  Event<const SDL_Event&> onSdlEvent_;
  WindowSettings settings_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  int pointWidth_ = 0, pointHeight_ = 0;
  bool fullscreen_ = false;
  bool focused_ = true;
  bool minimized_ = false;
  bool closeRequested_ = false;
  static constexpr int kMaxFingers = 10;
  long long fingers_[kMaxFingers] = {};
  bool fingerUsed_[kMaxFingers] = {};
};

}  // namespace engine
