// The panel drawn for real: an offscreen window (SDL_VIDEODRIVER=offscreen, Mesa), the renderer's post-render
// hook, Dear ImGui. Set CRAG_SCREENSHOT_DIR to keep the PNGs.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/debug/DebugConsole.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "tests/testkit/EngineTest.h"

#if CRAG_DEBUG_PANEL
#include <SDL.h>
#endif

namespace {

using engine::Color32;
using engine::DebugConsole;
using engine::DebugOptionContainer;
using engine::DebugProperty;

#if CRAG_DEBUG_PANEL

// Dear ImGui's dark style over the renderer's black clear.
constexpr Color32 kSliderGrab{61, 133, 224, 255};
// Button (0.26, 0.59, 0.98) at 40% over the window background (0.06 grey at 94%) over black.
constexpr Color32 kButton{35, 69, 109, 255};

// The number of matching pixels and their average column. With no match meanX stays 0, so check
// count before using it.
struct Found {
  int count = 0;
  double meanX = 0;
};

Found FindColour(const engine::Texture2D& shot, Color32 colour) {
  Found found;
  const std::vector<Color32> pixels = shot.GetPixels32();
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const Color32 p = pixels[static_cast<std::size_t>(y * shot.width() + x)];
      // A tolerance of 3 per channel absorbs rounding in the blended colours. Alpha is not
      // compared.
      if (std::abs(p.r - colour.r) <= 3 && std::abs(p.g - colour.g) <= 3 && std::abs(p.b - colour.b) <= 3) {
        ++found.count;
        found.meanX += x;
      }
    }
  }
  if (found.count > 0) found.meanX /= found.count;
  return found;
}

class DebugPanelScreenshotTest : public crag::testing::EngineTest {
 protected:
  void SetUp() override {
    // The last argument of 0 keeps a driver already chosen in the environment. This has to come
    // before the window opens, since SDL reads it when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.width = 640;
    settings.height = 360;
    settings.hidden = true;
    settings.vsync = false;
    window_ = engine::Window::Open(settings);
    // The skip returns from SetUp with window_ still null. TearDown runs all the same, hence its
    // own check.
    if (!window_) GTEST_SKIP() << "no OpenGL context on this machine";
    world().System<engine::InputSystem>().AddSource(window_.get());
    world().System<engine::RenderSystem>();
    container_->Add(DebugProperty::Float("Speed", [this] { return speed_; }, [this](float v) { speed_ = v; })
                        .InCategory("Vehicle")
                        .WithRange(0, 100));
    container_->AddAction("Boost", [this] { ++boosts_; }, "Vehicle");
  }
  void TearDown() override {
    // The input system was given a raw pointer to the window, so it must let go while both still
    // exist.
    if (window_) world().System<engine::InputSystem>().RemoveSource(window_.get());
    EngineTest::TearDown();  // the world and its hooks go before the window
    window_.reset();
  }

  DebugConsole& console() { return world().System<DebugConsole>(); }

  // Queues a key down and a key up together, so the next frame sees a whole press. SDL_PushEvent
  // copies the event, which lets one struct be changed and pushed twice.
  void PressF1() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F1;
    event.key.keysym.scancode = SDL_SCANCODE_F1;
    event.key.state = SDL_PRESSED;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
  }

  // Requests a screenshot, runs the frame that writes it, then loads the file back. If loading
  // fails the result is a 1x1 texture, where at most one pixel can match, well under the 20 and
  // 200 the tests ask for.
  engine::Texture2D Shot(const std::string& name) {
    const std::filesystem::path path = dataDir() / (name + ".png");
    world().System<engine::RenderSystem>().RequestScreenshot(path);
    Frames(1);
    std::shared_ptr<engine::Texture2D> shot = engine::Texture2D::Load(path);
    if (const char* keep = std::getenv("CRAG_SCREENSHOT_DIR")) {
      // The folder must already exist: copy_file does not create it and throws when it fails.
      std::filesystem::copy_file(path, std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return shot ? *shot : engine::Texture2D(1, 1);
  }

  std::unique_ptr<engine::Window> window_;
  // Shared because the console holds containers only weakly; the fixture keeps this one alive for
  // the whole test.
  std::shared_ptr<DebugOptionContainer> container_ = std::make_shared<DebugOptionContainer>("Car");
  float speed_ = 25.f;
  int boosts_ = 0;
};

TEST_F(DebugPanelScreenshotTest, F1OpensAPanelWithASliderAndAButtonThatFollowTheModel) {
  console().Initialize();
  console().AddOptionContainer(container_);
  std::vector<bool> visibility;
  engine::Subscription sub = console().PanelVisibilityChanged().Subscribe([&](bool v) { visibility.push_back(v); });

  // A baseline: the slider colour is absent while the panel is closed, so later matches come from
  // the panel.
  EXPECT_EQ(FindColour(Shot("debug-panel-closed"), kSliderGrab).count, 0);

  PressF1();
  Frames(2);  // ImGui lays a new window out on its first frame
  ASSERT_TRUE(console().IsPanelVisible());
  const engine::Texture2D open = Shot("debug-panel-open");
  const Found grab = FindColour(open, kSliderGrab);
  EXPECT_GT(grab.count, 20);
  EXPECT_GT(FindColour(open, kButton).count, 200);

  // An edit through the panel's model moves the slider's grab to the right.
  ASSERT_TRUE(console().SetProperty("Car", "Speed", 75.f));
  EXPECT_FLOAT_EQ(speed_, 75.f);
  const Found moved = FindColour(Shot("debug-panel-edited"), kSliderGrab);
  EXPECT_GT(moved.count, 20);
  // From 25 to 75 on a range of 0 to 100 is half the slider's travel, which must come to more than
  // 50 pixels.
  EXPECT_GT(moved.meanX, grab.meanX + 50);

  PressF1();
  Frames(1);
  EXPECT_FALSE(console().IsPanelVisible());
  EXPECT_EQ(FindColour(Shot("debug-panel-closed-again"), kSliderGrab).count, 0);
  EXPECT_EQ(visibility, (std::vector<bool>{true, false}));
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 0);
}

TEST_F(DebugPanelScreenshotTest, ThreeFingerTapTogglesThePanel) {
  console().Initialize();
  // Each finger gets its own id from 100 up, so the events count as separate fingers although they
  // share one point. Positions are fractions of the window, so 0.5 is its middle.
  const auto fingers = [](Uint32 type, int count) {
    for (int i = 0; i < count; ++i) {
      SDL_Event event{};
      event.type = type;
      event.tfinger.fingerId = 100 + i;
      event.tfinger.x = 0.5f;
      event.tfinger.y = 0.5f;
      SDL_PushEvent(&event);
    }
  };
  fingers(SDL_FINGERDOWN, 2);
  fingers(SDL_FINGERUP, 2);
  Frames(1);
  EXPECT_FALSE(console().IsPanelVisible());  // two fingers are not the gesture
  fingers(SDL_FINGERDOWN, 3);
  // Down and up arrive in the same frame, so the tap has to be recognised from the events
  // themselves; by the end of the frame no finger is left touching.
  fingers(SDL_FINGERUP, 3);
  Frames(1);
  EXPECT_TRUE(console().IsPanelVisible());
  fingers(SDL_FINGERDOWN, 3);
  fingers(SDL_FINGERUP, 3);
  Frames(1);
  EXPECT_FALSE(console().IsPanelVisible());
}

TEST_F(DebugPanelScreenshotTest, F1DoesNothingBeforeTheKitIsInitialised) {
  PressF1();
  // As many frames as the first test allows for opening the panel, so a late opening would show up
  // here too.
  Frames(2);
  EXPECT_FALSE(console().IsPanelVisible());
}

#else

// The only test here when the panel is compiled out. It ties kPanelBuilt to the CRAG_DEBUG_PANEL
// switch, which the console tests rely on to choose their expectations.
TEST(DebugPanelScreenshot, PanelLeftOutOfThisBuild) {
  EXPECT_FALSE(DebugConsole::kPanelBuilt);
}

#endif

}  // namespace
