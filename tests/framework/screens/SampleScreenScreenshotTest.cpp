// The sample screen drawn for real (offscreen window, Mesa): a picture in the middle of its intro and one
// after it, written to <build>/test-output/screens/ for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/screens/ScreenTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/ui/UISystem.h"
#include "framework/saveload/SaveLoadController.h"
#include "tests/framework/screens/ScreenFixture.h"
#include "tests/engine/render/RenderTestWindow.h"

namespace crag {
namespace {

using engine::Color32;

class SampleScreenScreenshotTest : public testing::ScreenFixture {
 protected:
  void SetUp() override {
    window_ = testing::RenderTestWindow();
    if (!window_) GTEST_SKIP() << "no OpenGL context on this machine";
    engine::Screen::SetSize(window_->width(), window_->height());
    engine::GameObject* camera = world().CreateGameObject("Camera");
    camera->AddComponent<engine::Camera>()->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->GetComponent<engine::Camera>()->SetBackgroundColor(sky_);
    world().System<engine::UISystem>();
    world().System<engine::RenderSystem>();
  }
  void TearDown() override {
    ScreenFixture::TearDown();
    engine::Screen::Reset();
  }

  // Writes the next frame to the output folder and returns it.
  std::shared_ptr<engine::Texture2D> Shot(const std::string& name) {
    std::filesystem::path dir = CRAG_TEST_OUTPUT_DIR;
    dir /= "screens";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / (name + ".png");
    world().System<engine::RenderSystem>().RequestScreenshot(path);
    Frames(1);
    return engine::Texture2D::Load(path);
  }
  static Color32 At(const engine::Texture2D& shot, float fx, float fy) {
    return Color32(shot.GetPixel(static_cast<int>(fx * static_cast<float>(shot.width())),
                                 static_cast<int>(fy * static_cast<float>(shot.height()))));
  }

  engine::Window* window_ = nullptr;
  engine::Color sky_{0.353f, 0.655f, 0.910f, 1.f};  // #5AA7E8
};

TEST_F(SampleScreenScreenshotTest, TheSampleScreenMidIntroAndAfterIt) {
  SaveLoadController::SetInt("ResourceCoin", 1250);
  RegisterScreenTemplates();
  NorvaneScreen* sample = ScreenConfigsSO::ResolveTemplate(std::string(SampleScreenTemplate));
  Manager().LoadScreen(sample, true, false, 0.f);
  Seconds(0.1);
  std::shared_ptr<engine::Texture2D> mid = Shot("sample-screen-mid-intro");
  Seconds(0.6);
  std::shared_ptr<engine::Texture2D> after = Shot("sample-screen-shown");
  ASSERT_TRUE(mid && after);

  // The card's middle: light once shown; part-way through the fade it still shows the sky through it.
  const Color32 cardShown = At(*after, 0.5f, 0.47f);
  const Color32 cardMid = At(*mid, 0.5f, 0.47f);
  EXPECT_GT(cardShown.r, 230);
  EXPECT_GT(cardShown.g, 230);
  EXPECT_LT(cardMid.r, cardShown.r - 20) << "mid-intro the card is still fading in";
  // Outside the card the dimmed sky.
  const Color32 dimmed = At(*after, 0.05f, 0.5f);
  EXPECT_LT(dimmed.b, 140);
  EXPECT_GT(dimmed.b, dimmed.r);
}

}  // namespace
}  // namespace crag
