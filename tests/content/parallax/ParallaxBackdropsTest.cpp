// The stages' backdrops as the game scene builds them: one per stage, layered, shown during a run, and drawn
// offscreen to check that each stage's scenery fills the view under its sky. The pictures go to the test output
// folder.

#include "content/parallax/ParallaxBackdrops.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "framework/camera/CameraConfigSO.h"
#include "game/flow/CragController.h"
#include "game/flow/ThemeController.h"
#include "game/parallax/ParallaxEffect.h"
#include "tests/testkit/EngineTest.h"

namespace crag {
namespace {

using engine::Color;

Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

struct StageSky {
  const char* name;
  const char* top;
  const char* horizon;
};
constexpr StageSky kSkies[] = {{"Default", "#5AA7E8", "#CFEAF7"},
                               {"Desert", "#F2A65A", "#FCE3B0"},
                               {"Winter", "#8FB8DE", "#EEF4FA"},
                               {"Road", "#3D5A80", "#98C1D9"}};

engine::Window* PictureWindow() {
  static std::unique_ptr<engine::Window> window = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    settings.title = "backdrop pictures";
    settings.hidden = true;
    settings.vsync = false;
    return engine::Window::Open(settings);
  }();
  return window.get();
}

class ParallaxBackdropsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    hub = world().CreateGameObject("CragController")->AddComponent<CragController>();
    themes = world().CreateGameObject("ThemeController")->AddComponent<ThemeController>();
    config = std::make_unique<CameraConfigSO>();
    config->data.SetFov(35.f);
    // The game camera's side view: 15 units out from the track, a little above the vehicle, looking down 4 degrees.
    engine::GameObject* cam = world().CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({15.f, 2.f, 0.f});
    cam->transform()->SetRotation(engine::Quaternion::Euler(4.f, -90.f, 0.f));
    camera = cam->AddComponent<engine::Camera>();
    camera->SetFieldOfView(35.f);
    camera->SetFarClipPlane(300.f);
    parallax = BuildParallaxBackdrops(config.get(), cam->transform());
    Frames(1);
  }

  [[nodiscard]] engine::GameObject* Backdrop(int stage) const {
    return parallax->transform()->GetChild(stage)->gameObject();
  }

  void ShowStage(int stage) {
    themes->ChooseStage(stage, 0, 0);
    camera->SetSkyColors(Hex(kSkies[stage].top), Hex(kSkies[stage].horizon));
    hub->StartGame();
    Seconds(1.0);
  }

  CragController* hub = nullptr;
  ThemeController* themes = nullptr;
  std::unique_ptr<CameraConfigSO> config;
  engine::Camera* camera = nullptr;
  engine::GameObject* parallax = nullptr;
};

TEST_F(ParallaxBackdropsTest, EveryStageHasALayeredBackdropWhoseLayersRepeat) {
  ASSERT_EQ(parallax->transform()->childCount(), 4);
  for (int stage = 0; stage < 4; ++stage) {
    auto* effect = Backdrop(stage)->GetComponent<ParallaxEffect>();
    ASSERT_NE(effect, nullptr) << kSkies[stage].name;
    EXPECT_EQ(Backdrop(stage)->name(), kSkies[stage].name);
    EXPECT_GE(effect->Layers.size(), 3u);
    for (const Layer& layer : effect->Layers) EXPECT_GT(layer.length, 0.f) << kSkies[stage].name;
  }
}

TEST_F(ParallaxBackdropsTest, LayersKeepTheirDepthsWhileTheyLag) {
  ShowStage(2);
  for (int i = 0; i < 60; ++i) {
    camera->transform()->SetPosition(camera->transform()->position() + engine::Vector3{0.f, 0.1f, 0.7f});
    Frames(1);
  }
  const auto* effect = Backdrop(2)->GetComponent<ParallaxEffect>();
  float previous = -1e9f;
  for (const Layer& layer : effect->Layers) {
    // Every tile of a layer stands at the layer's depth, each layer nearer the camera than the one before.
    const float x = layer.transform->GetChild(0)->position().x;
    for (engine::Transform* tile : layer.transform->children()) EXPECT_NEAR(tile->position().x, x, 1e-3f);
    EXPECT_GT(x, previous + 5.f);
    EXPECT_LT(x, -20.f);
    previous = x;
  }
}

TEST_F(ParallaxBackdropsTest, OnlyTheChosenStagesBackdropIsShownAndItKeepsItsSizeOverRuns) {
  for (int run = 0; run < 3; ++run) {
    ShowStage(1);
    for (int stage = 0; stage < 4; ++stage) EXPECT_EQ(Backdrop(stage)->activeSelf(), stage == 1);
    hub->EndGame();
  }
  ShowStage(1);
  // Built at 18/35 of the drawing and scaled back up by the field of view, never further.
  EXPECT_NEAR(Backdrop(1)->transform()->localScale().x, 35.f / 18.f, 1e-5f);
  EXPECT_NEAR(Backdrop(1)->transform()->position().x, -22.f, 1e-4f);
}

// One case per stage, so the four drawn drives go side by side.
class StageSceneryTest : public ParallaxBackdropsTest, public ::testing::WithParamInterface<int> {};

TEST_P(StageSceneryTest, DrawsItsSceneryBelowItsSky) {
  engine::Window* window = PictureWindow();
  if (!window) GTEST_SKIP() << "no offscreen GL window";
  engine::Screen::SetSize(window->width(), window->height());
  const std::filesystem::path dir = std::filesystem::path(CRAG_TEST_OUTPUT_DIR) / "parallax";
  std::filesystem::create_directories(dir);

  const int stage = GetParam();
  ShowStage(stage);
  // Drive a while so the layers have lagged and wrapped.
  for (int i = 0; i < 120; ++i) {
    camera->transform()->SetPosition(camera->transform()->position() + engine::Vector3{0.f, 0.f, 0.5f});
    Frames(1);
  }
  Frames(1);
  engine::Texture2D shot(1, 1, engine::TextureFormat::RGB24);
  ASSERT_TRUE(world().System<engine::RenderSystem>().ReadScreenPixels(shot));
  EXPECT_TRUE(shot.SavePng(dir / (std::string(kSkies[stage].name) + ".png")));

  // The top edge is sky; the lower half is scenery in several shades (one per layer or more).
  const int w = shot.width();
  const int h = shot.height();
  const Color sky = shot.GetPixel(w / 2, h - 2);
  EXPECT_LT(std::abs(sky.b - Hex(kSkies[stage].top).b), 0.2f) << kSkies[stage].name;
  std::set<std::tuple<int, int, int>> shades;
  int scenery = 0;
  for (int x = 8; x < w; x += w / 16) {
    for (int y = 0; y < h / 2; y += 6) {
      const Color c = shot.GetPixel(x, y);
      const float skyDistance = std::abs(c.r - sky.r) + std::abs(c.g - sky.g) + std::abs(c.b - sky.b);
      if (skyDistance > 0.12f) ++scenery;
      shades.insert({static_cast<int>(c.r * 20.f), static_cast<int>(c.g * 20.f), static_cast<int>(c.b * 20.f)});
    }
  }
  EXPECT_GT(scenery, 0.8f * 16 * (h / 12)) << kSkies[stage].name;
  EXPECT_GE(shades.size(), 4u) << kSkies[stage].name;
  hub->EndGame();
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StageSceneryTest, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& param) { return kSkies[param.param].name; });

}  // namespace
}  // namespace crag
