// SDL events reaching the engine through the window: input in bottom-left pixels, focus and minimise as the
// application's focus and pause callbacks, quit requests.

#include <SDL.h>

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/render/RenderTestWindow.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

// Writes the application callbacks into one string, so a test can check their order and number in
// a single comparison.
class AppStateProbe : public Behaviour {
 public:
  void OnApplicationPause(bool paused) override { events += paused ? "pause;" : "resume;"; }
  void OnApplicationFocus(bool focused) override { events += focused ? "focus;" : "blur;"; }
  void OnApplicationQuit() override { events += "quit;"; }
  std::string events;
};

class WindowEventsTest : public crag::testing::EngineTest {
 protected:
  void SetUp() override {
    window_ = crag::testing::RenderTestWindow();
    ASSERT_NE(window_, nullptr);
    // The window and SDL's queue outlive each test. Pumping brings pending system events into the
    // queue and flushing drops them, so the test starts with its own events alone.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    world().System<InputSystem>().AddSource(window_);
    subscription_ = window_->OnSdlEvent().Subscribe([this](const SDL_Event&) { ++seen_; });
  }
  // The window outlives the world and this fixture, so both links are cut first; the
  // subscription's lambda holds a pointer to the fixture.
  void TearDown() override {
    world().System<InputSystem>().RemoveSource(window_);
    subscription_.reset();
    EngineTest::TearDown();
  }
  static void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    // SDL_PushEvent copies the event and returns 1 when it is queued, 0 when a filter drops it and
    // a negative number on error. A failed ASSERT leaves this helper, not the calling test.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  static void PushWindowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    Push(e);
  }
  Window* window_ = nullptr;
  Subscription subscription_;
  int seen_ = 0;
};

TEST_F(WindowEventsTest, KeysAndMouseArriveInBottomLeftPixels) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_SPACE;
  Push(key);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;
  press.button.y = 40;  // from the top in SDL
  Push(press);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  // The left mouse button arrives as a touch.
  ASSERT_EQ(Input::touchCount(), 1);
  // SDL counts in a window 540 units high, the engine in pixels from the bottom. At a height of
  // 540 the scale is 1, and (100, 40) becomes (100, 500).
  const float scale = static_cast<float>(window_->height()) / 540.f;
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 100.f * scale);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, static_cast<float>(window_->height()) - 40.f * scale);
  EXPECT_GE(seen_, 2) << "every SDL event is raised before the engine handles it";
}

TEST_F(WindowEventsTest, FocusLossPausesAndRegainingResumes) {
  auto* probe = world().CreateGameObject("probe")->AddComponent<AppStateProbe>();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  Frames(1);
  // Read between the two events, as the second one gives the focus back.
  EXPECT_FALSE(window_->focused());
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frames(1);
  // Each focus change makes two callbacks, with the focus one before the pause or resume.
  EXPECT_EQ(probe->events, "blur;pause;focus;resume;");
}

TEST_F(WindowEventsTest, QuitRequestQuitsTheWorld) {
  auto* probe = world().CreateGameObject("probe")->AddComponent<AppStateProbe>();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  Frames(1);
  EXPECT_TRUE(world().QuitRequested());
  // The request reaches behaviours within the same frame, and just once.
  EXPECT_EQ(probe->events, "quit;");
}

}  // namespace
}  // namespace engine
