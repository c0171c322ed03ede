// The quality level's multisampling and render scale reach the picture: a dark slanted box before a white
// background, drawn at each level of a small table; the pictures go to the test output folder.

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestWindow.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

// Pixels neither background nor box: the blended edge that multisampling and up-scaling leave.
int BlendedPixels(const Texture2D& shot) {
  int blended = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const float v = shot.GetPixel(x, y).g;
      blended += v > 0.15f && v < 0.85f;
    }
  }
  return blended;
}

class QualityRenderTest : public crag::testing::EngineTest {
 protected:
  void SetUp() override {
    window_ = crag::testing::RenderTestWindow();
    ASSERT_NE(window_, nullptr) << "no offscreen GL window";
    Screen::SetSize(window_->width(), window_->height());
    GameObject* cam = world().CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::white());
    GameObject* box = world().CreateGameObject("Box");
    box->transform()->SetRotation(Quaternion::Euler(0.f, 0.f, 23.f));
    box->AddComponent<MeshFilter>(MeshBuilder::Box({4.f, 4.f, 4.f}));
    box->AddComponent<MeshRenderer>(Material::Unlit(Color(0.f, 0.f, 0.f)));
    QualitySettings::SetLevels({QualityLevel{"Plain", 0, 1, 1.f, 1.f, 1.f, true, 4},
                                QualityLevel{"Smooth", 8, 1, 1.f, 1.f, 1.f, true, 4},
                                QualityLevel{"Half", 0, 1, 1.f, 1.f, 0.5f, true, 4}});
  }
  void TearDown() override {
    EngineTest::TearDown();
    QualitySettings::Reset();
  }

  Texture2D Draw(int level) {
    QualitySettings::SetQualityLevel(level);
    Frames(1);
    Texture2D shot(1, 1, TextureFormat::RGB24);
    EXPECT_TRUE(world().System<RenderSystem>().ReadScreenPixels(shot));
    EXPECT_TRUE(shot.SavePng(crag::testing::TestOutputDir() / ("quality-" + QualitySettings::current().name + ".png")));
    return shot;
  }

  Window* window_ = nullptr;
};

TEST_F(QualityRenderTest, EachLevelDrawsAtItsOwnSamplesAndScale) {
  const RenderStats& stats = world().System<RenderSystem>().stats();

  const Texture2D plain = Draw(0);
  EXPECT_EQ(stats.sceneWidth, Screen::width());
  EXPECT_EQ(stats.samples, 0);
  const int plainEdge = BlendedPixels(plain);

  const Texture2D smooth = Draw(1);
  EXPECT_GT(stats.samples, 1);
  EXPECT_EQ(stats.sceneWidth, Screen::width());
  ASSERT_EQ(smooth.width(), Screen::width());
  const int smoothEdge = BlendedPixels(smooth);
  EXPECT_GT(smoothEdge, plainEdge + 200) << "multisampling left the edges hard";

  const Texture2D half = Draw(2);
  EXPECT_EQ(stats.sceneWidth, Screen::width() / 2);
  EXPECT_EQ(stats.sceneHeight, Screen::height() / 2);
  ASSERT_EQ(half.width(), Screen::width());  // stretched back onto the whole window
  EXPECT_GT(BlendedPixels(half), plainEdge + 200) << "the half-size picture was not filtered up";
  // The box still covers the middle of the window at every level.
  for (const Texture2D* shot : {&plain, &smooth, &half}) {
    EXPECT_LT(shot->GetPixel(shot->width() / 2, shot->height() / 2).g, 0.1f);
    EXPECT_GT(shot->GetPixel(5, 5).g, 0.9f);
  }

  Draw(0);  // back to the window itself: the offscreen target goes
  EXPECT_EQ(stats.samples, 0);
  EXPECT_EQ(stats.sceneWidth, Screen::width());
}

}  // namespace
}  // namespace engine
