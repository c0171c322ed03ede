// The 2D overlay the UI draws through: order, scissor clips, glyph-style alpha textures; and the null backend.

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestWindow.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

// Turns a lambda into an overlay source and counts how often it is asked to fill. The render
// system is given a plain pointer to a local, so a test has to remove the source before it goes
// out of scope.
class ListSource final : public RenderSystem::OverlaySource {
 public:
  explicit ListSource(std::function<void(DrawList2D&, int, int)> fill) : fill_(std::move(fill)) {}
  void FillOverlay(DrawList2D& list, int width, int height) override {
    ++fills;
    fill_(list, width, height);
  }
  int fills = 0;

 private:
  std::function<void(DrawList2D&, int, int)> fill_;
};

const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};

class OverlayRenderTest : public crag::testing::EngineTest {
 protected:
  void SetUp() override {
    // The screen takes the window's size so that overlay coordinates and pixels read back match
    // one to one.
    window_ = crag::testing::RenderTestWindow();
    ASSERT_NE(window_, nullptr);
    Screen::SetSize(window_->width(), window_->height());
    GameObject* cam = world().CreateGameObject("cam");
    cam->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::SolidColor);
    // Black makes an undrawn pixel read as 0, 0, 0, 255, which the tests compare against.
    cam->GetComponent<Camera>()->SetBackgroundColor(Color::black());
  }
  Color32 Pixel(int x, int y) {
    // The 1 by 1 size is only a start: ReadScreenPixels has to resize the texture, as the tests
    // then read points such as (450, 125). RGB24 stores no alpha, so colours come back with alpha
    // 255.
    Texture2D shot(1, 1, TextureFormat::RGB24);
    EXPECT_TRUE(world().System<RenderSystem>().ReadScreenPixels(shot));
    return Color32(shot.GetPixel(x, y));
  }
  Window* window_ = nullptr;
};

TEST_F(OverlayRenderTest, DrawsInOrderWithClipsAndAlphaTextures) {
  Texture2D glyph(2, 2, TextureFormat::Alpha8);
  glyph.SetPixel(0, 0, Color(1, 1, 1, 1));
  glyph.SetPixel(1, 0, Color(1, 1, 1, 1));
  glyph.SetPixel(0, 1, Color(1, 1, 1, 0));
  glyph.SetPixel(1, 1, Color(1, 1, 1, 0));
  // Point filtering keeps a hard edge between the opaque row 0 and the clear row 1; blending would
  // blur the values sampled below.
  glyph.filterMode = FilterMode::Point;
  glyph.Apply();

  ListSource below([](DrawList2D& list, int, int) { list.AddRect({10, 10, 100, 50}, kRed, {}); });
  ListSource above([&](DrawList2D& list, int, int) {
    list.AddRect({60, 10, 100, 50}, kGreen, {});                     // over the red, right half
    list.AddRect({200, 200, 100, 100}, kBlue, {200, 200, 30, 30});   // clipped to 30x30
    const Vector2 c[4] = {{400, 100}, {400, 200}, {500, 200}, {500, 100}};
    // v runs from 0 at y = 100 to 1 at y = 200. So y = 125 gives v = 0.25 in the opaque row, and y
    // = 175 gives 0.75 in the clear one.
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    list.AddQuad(c, uv, kGreen, &glyph, {}, true);                    // bottom half opaque, top half clear
  });
  RenderSystem& render = world().System<RenderSystem>();
  // Added in the opposite order to their numbers, so the result shows that the number, not the
  // time of adding, decides what is on top.
  render.AddOverlaySource(&above, 10);
  render.AddOverlaySource(&below, 0);
  int hooks = 0;
  Subscription hook = render.AddPostRenderHook([&] { ++hooks; });
  Frames(1);

  EXPECT_EQ(Pixel(30, 30), kRed);
  // Red covers x 10 to 110 and green 60 to 160, so x = 80 lies in both and x = 30 in red alone.
  EXPECT_EQ(Pixel(80, 30), kGreen) << "the later source draws on top";
  EXPECT_EQ(Pixel(215, 215), kBlue);
  EXPECT_EQ(Pixel(250, 250), (Color32{0, 0, 0, 255})) << "outside the clip";
  EXPECT_EQ(Pixel(450, 125), kGreen);
  EXPECT_EQ(Pixel(450, 175), (Color32{0, 0, 0, 255})) << "alpha 0 in an alpha-only texture";
  EXPECT_EQ(hooks, 1);

  render.RemoveOverlaySource(&above);
  render.RemoveOverlaySource(&below);
  Frames(1);
  EXPECT_EQ(Pixel(30, 30), (Color32{0, 0, 0, 255}));
  // Still 1 after a second frame: a removed source is no longer asked to fill.
  EXPECT_EQ(above.fills, 1);
}

TEST_F(OverlayRenderTest, ScreenshotRequestWritesAPng) {
  const auto path = crag::testing::TestOutputDir() / "overlay-shot.png";
  // A file left by an earlier run would otherwise let the load below succeed without a new
  // screenshot.
  std::filesystem::remove(path);
  RenderSystem& render = world().System<RenderSystem>();
  render.RequestScreenshot(path);
  // A request only marks the work; the picture is written when the next frame renders.
  EXPECT_EQ(render.screenshotState(), RenderSystem::ScreenshotState::Pending);
  Frames(1);
  EXPECT_EQ(render.screenshotState(), RenderSystem::ScreenshotState::Written);
  auto loaded = Texture2D::Load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width(), Screen::width());
  EXPECT_EQ(loaded->height(), Screen::height());
}

// Headless: nothing is drawn but the UI still lays out (sources fill) and requests fail loudly.
class NullBackendTest : public crag::testing::EngineTest {
 protected:
  void SetUp() override { Application::SetHeadless(true); }
  void TearDown() override {
    // The world is torn down while still headless, and only then is the application-wide flag put
    // back for later tests.
    EngineTest::TearDown();
    Application::SetHeadless(false);
  }
};

TEST_F(NullBackendTest, FillsOverlaysAndDrawsNothing) {
  ListSource source([](DrawList2D& list, int width, int height) {
    list.AddRect({0, 0, static_cast<float>(width), static_cast<float>(height)}, kRed, {});
  });
  RenderSystem& render = world().System<RenderSystem>();
  EXPECT_FALSE(render.drawing());
  render.AddOverlaySource(&source, 0);
  int hooks = 0;
  Subscription hook = render.AddPostRenderHook([&] { ++hooks; });
  world().CreateGameObject("cam")->AddComponent<Camera>();
  Frames(3);
  // One fill per frame even though nothing is drawn, while the post-render hook does not run at
  // all.
  EXPECT_EQ(source.fills, 3);
  EXPECT_EQ(hooks, 0);
  EXPECT_EQ(render.stats().drawCalls, 0);
  Texture2D shot(1, 1);
  EXPECT_FALSE(render.ReadScreenPixels(shot));
  render.RequestScreenshot(dataDir() / "never.png");
  Frames(1);
  // The request ends as Failed rather than staying Pending, so a caller waiting for the result is
  // not left hanging.
  EXPECT_EQ(render.screenshotState(), RenderSystem::ScreenshotState::Failed);
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "never.png"));
  render.RemoveOverlaySource(&source);
}

}  // namespace
}  // namespace engine
