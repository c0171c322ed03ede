// The same frame of a real run drawn at the lowest and the highest quality level in a window: the two pictures
// go to the test output folder and differ where multisampling and the render scale act (the edges), while the
// scene itself stays the same.

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/scenes/LoadingScene.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/time/Time.h"
#include "game/flow/CragController.h"
#include "services/quality/CustomQualityController.h"
#include "tests/testkit/EngineTest.h"
#include "tests/testkit/PrivacyGate.h"

namespace crag {
namespace {

using engine::QualitySettings;
using engine::Texture2D;

engine::Window* PictureWindow() {
  static std::unique_ptr<engine::Window> window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.title = "quality pictures";
    settings.hidden = true;
    settings.vsync = false;
    return engine::Window::Open(settings);
  }();
  return window.get();
}

float Difference(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class QualityPicturesTest : public testing::EngineTest {
 protected:
  void TearDown() override {
    engine::Application::SetHeadless(false);
    EngineTest::TearDown();
    QualitySettings::Reset();
  }

  Texture2D Draw(int level, const char* file) {
    QualitySettings::SetQualityLevel(level);
    CustomQualityController::RaiseQualityChanged();
    Frames(1);
    Texture2D shot(1, 1, engine::TextureFormat::RGB24);
    EXPECT_TRUE(world().System<engine::RenderSystem>().ReadScreenPixels(shot));
    std::filesystem::path dir = CRAG_TEST_OUTPUT_DIR;
    dir /= "quality";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(shot.SavePng(dir / file));
    return shot;
  }
};

TEST_F(QualityPicturesTest, TheLowestAndHighestLevelDrawTheSameRunFrameDifferently) {
  engine::Window* window = PictureWindow();
  ASSERT_NE(window, nullptr) << "no offscreen GL window";
  engine::Screen::SetSize(window->width(), window->height());
  std::optional<engine::InputScript> script =
      engine::InputScript::Load(CRAG_SOURCE_DIR "/tests/scenarios/full-gas.json");
  ASSERT_TRUE(script.has_value());
  world().System<engine::InputSystem>().AddSource(&*script);
  testing::AcceptPrivacyPolicyEarlier();
  RegisterContent(world());
  world().Scenes().LoadScene(kLoadingSceneIndex);
  engine::Application::SetHeadless(true);
  Seconds(7.0);  // play at 3 s, full throttle from 4 s
  engine::Application::SetHeadless(false);
  ASSERT_NE(CragController::Instance(), nullptr);
  ASSERT_TRUE(CragController::Instance()->IsRunActive());
  engine::Time::SetTimeScale(0.f);  // the same frame twice
  Frames(1);

  const Texture2D low = Draw(0, "run-lowest-level.png");
  const engine::RenderStats lowStats = world().System<engine::RenderSystem>().stats();
  const Texture2D high = Draw(QualitySettings::levelCount() - 1, "run-highest-level.png");
  const engine::RenderStats highStats = world().System<engine::RenderSystem>().stats();
  world().System<engine::InputSystem>().RemoveSource(&*script);

  EXPECT_LT(lowStats.sceneWidth, highStats.sceneWidth);
  EXPECT_GT(highStats.samples, lowStats.samples);
  ASSERT_EQ(low.width(), high.width());
  ASSERT_EQ(low.height(), high.height());
  // Most of the picture is the same scene; what differs is spread over its edges, not one patch of it.
  int differing = 0;
  int rowsWithDifferences = 0;
  for (int y = 0; y < low.height(); ++y) {
    bool rowDiffers = false;
    for (int x = 0; x < low.width(); ++x) {
      if (Difference(low.GetPixel(x, y), high.GetPixel(x, y)) > 0.1f) {
        ++differing;
        rowDiffers = true;
      }
    }
    rowsWithDifferences += rowDiffers;
  }
  const int pixels = low.width() * low.height();
  EXPECT_GT(differing, pixels / 200);
  EXPECT_LT(differing, pixels / 2);
  EXPECT_GT(rowsWithDifferences, low.height() / 4);
}

}  // namespace
}  // namespace crag
