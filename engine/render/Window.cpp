/*
 * Brings up SDL video, a window, a GL context, GLEW and the renderer in that order, and takes them
 * down in reverse. Once open, each drained SDL event goes through Handle, which raises it to
 * listeners, then updates the window's own state and tells the world or the InputSystem if there
 * is one. Two sizes are kept: points, in which SDL reports the mouse, and drawable pixels, which
 * Screen and the injected positions use. RefreshSize must follow a size change, because ToPixels
 * scales by the ratio of the two.
 */
#include "engine/render/Window.h"

#include <GL/glew.h>
#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Video memory where the driver tells it (NVIDIA's and AMD's extensions); 0 where GL has no way to ask.
int GraphicsMemoryMB() {
  // The ATI query writes four integers, hence the array. Its first value is free memory, while the
  // NVX one is the total; with neither extension kb[0] stays 0.
  GLint kb[4] = {};
  if (GLEW_NVX_gpu_memory_info) {
    glGetIntegerv(GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX, kb);
  } else if (GLEW_ATI_meminfo) {
    glGetIntegerv(GL_TEXTURE_FREE_MEMORY_ATI, kb);
  }
  // Drains errors left by the queries, so a later glGetError does not report them.
  while (glGetError() != GL_NO_ERROR) {
  }
  // Both extensions answer in KB: 8388608 becomes 8192 MB.
  return kb[0] > 0 ? kb[0] / 1024 : 0;
}

// GLEW reports "no GLX display" under EGL (offscreen driver) although every entry point is loaded.
constexpr GLenum kGlewNoGlxDisplay = 4;

KeyCode ToKeyCode(SDL_Keycode key) {
  // Letters and digits are cast unchanged, so KeyCode must keep SDL's values for them, which are
  // the ASCII codes.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(key);
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(key);
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    // Maps by offset, F5 to KeyCode::F1 + 4, so the function keys must be consecutive in KeyCode
    // as well.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  }
  switch (key) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}

// SDL numbers the buttons left 1, middle 2, right 3, while the input side wants right before
// middle. Handle drops the -1 given for other buttons.
int ToButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
  if (current_ != nullptr) {
    Log::Error("Window: a window is already open");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Window: SDL video failed to start: {}", SDL_GetError());
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  // The constructor is private, which std::make_unique could not call.
  std::unique_ptr<Window> window(new Window());
  window->settings_ = settings;
  window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(settings.width, 1), std::max(settings.height, 1), flags);
  if (window->window_ == nullptr) {
    Log::Error("Window: cannot create the window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (window->context_ == nullptr) {
    Log::Error("Window: cannot create an OpenGL 3.3 core context: {}", SDL_GetError());
    SDL_DestroyWindow(window->window_);
    // Cleared because ~Window still runs when this function returns; with both pointers null it
    // skips its own cleanup, and the video subsystem is released just once.
    window->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->window_, window->context_);
  // Must be set before glewInit, which needs a current context; it makes GLEW load entry points
  // that a core profile does not advertise in the old extension string.
  glewExperimental = GL_TRUE;
  const GLenum glew = glewInit();
  if (glew != GLEW_OK && glew != kGlewNoGlxDisplay) {
    Log::Error("Window: GLEW failed to load OpenGL: {}", reinterpret_cast<const char*>(glewGetErrorString(glew)));
    SDL_GL_DeleteContext(window->context_);
    SDL_DestroyWindow(window->window_);
    window->context_ = nullptr;
    window->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  while (glGetError() != GL_NO_ERROR) {
  }  // glewInit can leave GL_INVALID_ENUM behind on core profiles
  if (const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) {
    SystemInfo::SetGraphicsDevice(renderer, GraphicsMemoryMB());
  }
  window->SetVsync(settings.vsync);
  window->fullscreen_ = settings.fullscreen;
  window->renderer_ = std::make_unique<GlRenderer>();
  if (!window->renderer_->ok()) {
    // Destroyed ahead of the context, so that the renderer's destructor still has one to work
    // with.
    window->renderer_.reset();
    SDL_GL_DeleteContext(window->context_);
    SDL_DestroyWindow(window->window_);
    window->context_ = nullptr;
    window->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  GpuResources::SetReleaser(window->renderer_.get());
  float ddpi = 0.f;
  const int display = SDL_GetWindowDisplayIndex(window->window_);
  // Screen keeps its earlier DPI when the display cannot be found or reports none.
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.f) Screen::SetDpi(ddpi);
  window->RefreshSize();
  // Set as the last step, so a failed Open leaves current_ null and can be tried again.
  current_ = window.get();
  return window;
}

Window::~Window() {
  if (current_ == this) current_ = nullptr;
  // The renderer is destroyed below and needs this window's context current, even if another was
  // made current meanwhile.
  if (context_ != nullptr) SDL_GL_MakeCurrent(window_, context_);
  // Withdrawn before the renderer dies, so GpuResources is not left with a dangling pointer; a
  // releaser set by someone else stays.
  if (GpuResources::releaser() == renderer_.get()) GpuResources::SetReleaser(nullptr);
  renderer_.reset();
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (window_ != nullptr) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetVsync(bool on) {
  // Offscreen drivers have no swap control; frame pacing then falls to the app.
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on) SDL_GL_SetSwapInterval(0);
}

void Window::SetFullscreen(bool fullscreen) {
  if (window_ == nullptr || fullscreen == fullscreen_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("Window: fullscreen switch failed: {}", SDL_GetError());
    return;
  }
  // Changed only after SDL succeeds, so after a failure ToggleFullscreen tries the same switch
  // again.
  fullscreen_ = fullscreen;
  RefreshSize();
}

void Window::RefreshSize() {
  SDL_GetWindowSize(window_, &pointWidth_, &pointHeight_);
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
  // Falls back to the size in points, a scale of 1, when no drawable size is reported.
  if (drawableWidth_ <= 0 || drawableHeight_ <= 0) {
    drawableWidth_ = pointWidth_;
    drawableHeight_ = pointHeight_;
  }
  Screen::SetSize(drawableWidth_, drawableHeight_);
}

void Window::Present() {
  if (window_ != nullptr) SDL_GL_SwapWindow(window_);
}

// Scales points to pixels and turns y upward. In a 960x540 window with a 1920x1080 drawable, (100,
// 40) becomes (200, 1080 - 80) = (200, 1000).
Vector2 Window::ToPixels(float x, float y) const {
  const float sx = pointWidth_ > 0 ? static_cast<float>(drawableWidth_) / static_cast<float>(pointWidth_) : 1.f;
  const float sy = pointHeight_ > 0 ? static_cast<float>(drawableHeight_) / static_cast<float>(pointHeight_) : 1.f;
  return {x * sx, static_cast<float>(drawableHeight_) - y * sy};
}

// Gives a finger a small stable index from touch down to touch up. The search for a known id comes
// first, so a repeated down event reuses its slot. With all ten slots taken the result is -1, and
// Handle ignores that finger's events.
int Window::FingerSlot(long long fingerId, bool allocate) {
  for (int i = 0; i < kMaxFingers; ++i) {
    if (fingerUsed_[i] && fingers_[i] == fingerId) return i;
  }
  if (!allocate) return -1;
  for (int i = 0; i < kMaxFingers; ++i) {
    if (!fingerUsed_[i]) {
      fingerUsed_[i] = true;
      fingers_[i] = fingerId;
      return i;
    }
  }
  return -1;
}

void Window::PumpInput(InputSystem& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, &input);
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, nullptr);
}

void Window::Handle(const SDL_Event& event, InputSystem* input) {
  onSdlEvent_.Invoke(event);
  // May be null, as before a world exists; focused_ and minimized_ are tracked all the same.
  World* world = World::TryCurrent();
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      Application::Quit();
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          RefreshSize();
          return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (focused_) return;
          focused_ = true;
          if (world != nullptr) {
            world->SetApplicationFocus(true);
            // With pauseOnFocusLoss the world runs only while the window is both focused and not
            // minimised. Focus gained while minimised therefore leaves it paused, and the restore
            // event resumes it.
            if (settings_.pauseOnFocusLoss && !minimized_) world->SetApplicationPaused(false);
          }
          return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (!focused_) return;
          focused_ = false;
          if (world != nullptr) {
            world->SetApplicationFocus(false);
            if (settings_.pauseOnFocusLoss) world->SetApplicationPaused(true);
          }
          return;
        case SDL_WINDOWEVENT_MINIMIZED:
          if (minimized_) return;
          minimized_ = true;
          // An unfocused window has already paused the world when pauseOnFocusLoss is set, so the
          // pause is not sent twice.
          if (world != nullptr && !(settings_.pauseOnFocusLoss && !focused_)) world->SetApplicationPaused(true);
          return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (!minimized_) return;
          minimized_ = false;
          // Restoring without focus keeps the pause: after lost, minimised, restored, gained, only
          // the last event resumes the world.
          if (world != nullptr && !(settings_.pauseOnFocusLoss && !focused_)) world->SetApplicationPaused(false);
          RefreshSize();
          return;
        default:
          return;
      }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      // The repeat test makes a held F11 toggle once. The toggle works without an InputSystem too,
      // and the key is still injected below.
      if (down && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F11) ToggleFullscreen();
      const KeyCode key = ToKeyCode(event.key.keysym.sym);
      if (input != nullptr && key != KeyCode::None) input->InjectKey(key, down);
      return;
    }
    case SDL_TEXTINPUT:
      if (input != nullptr) input->InjectText(event.text.text);
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers arrive as finger events
      if (input != nullptr) {
        input->InjectMouseMove(ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      const int button = ToButton(event.button.button);
      if (input != nullptr && button >= 0) {
        input->InjectMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                                 ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      }
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID || input == nullptr) return;
      // With flipped (natural) scrolling SDL reports reversed signs; this undoes it, so a y of 1
      // is injected as -1.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      input->InjectScroll({flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)});
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a down event may claim a slot; motion or up from an unknown finger yields -1. Finger
      // y runs downward from 0 to 1, so 0.25 on a 1080 pixel drawable becomes 0.75 * 1080 = 810.
      const bool began = event.type == SDL_FINGERDOWN;
      const int slot = FingerSlot(static_cast<long long>(event.tfinger.fingerId), began);
      if (slot < 0) return;
      // Freed before the input check, so a finger lifted during PumpEvents does not hold its slot;
      // the local index stays usable below.
      if (event.type == SDL_FINGERUP) fingerUsed_[slot] = false;
      if (input == nullptr) return;
      // Finger coordinates are normalized to the window.
      const Vector2 p{event.tfinger.x * static_cast<float>(drawableWidth_),
                      (1.f - event.tfinger.y) * static_cast<float>(drawableHeight_)};
      const TouchPhase phase = began ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      input->InjectTouch(slot + 1, phase, p);  // touch 0 is the mouse
      return;
    }
    default:
      return;
  }
}

}  // namespace engine
