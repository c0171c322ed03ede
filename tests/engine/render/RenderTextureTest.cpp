// A camera drawing into a render texture, read back on the CPU.

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestWindow.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

class RenderTextureTest : public crag::testing::EngineTest {};

TEST_F(RenderTextureTest, CameraRendersIntoItAndReadsBack) {
  // Opens the shared window first, since drawing into a texture needs its GL context even though
  // nothing is shown.
  ASSERT_NE(crag::testing::RenderTestWindow(), nullptr);
  auto target = std::make_shared<RenderTexture>(64, 32);
  GameObject* cam = world().CreateGameObject("rt cam");
  cam->transform()->SetPosition({0.f, 0.f, -5.f});
  auto* camera = cam->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.f, 0.f, 1.f));
  camera->SetTargetTexture(target);
  EXPECT_EQ(camera->pixelWidth(), 64);
  // 64 / 32: size and aspect come from the target, not from the 960x540 window.
  EXPECT_FLOAT_EQ(camera->aspect(), 2.f);

  GameObject* box = world().CreateGameObject("box");
  box->AddComponent<MeshFilter>(MeshBuilder::Box({1.f, 1.f, 1.f}));
  box->AddComponent<MeshRenderer>(Material::Unlit(Color(1.f, 1.f, 0.f)));
  Frames(1);

  // The 1x1 size is a placeholder; ReadPixels gives the texture the target's size.
  Texture2D pixels(1, 1);
  ASSERT_TRUE(world().System<RenderSystem>().ReadPixels(*target, pixels));
  EXPECT_EQ(pixels.width(), 64);
  // The corner shows the clear colour and the centre the box, so both the clear and the draw
  // reached the target.
  EXPECT_EQ(Color32(pixels.GetPixel(1, 1)), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(Color32(pixels.GetPixel(32, 16)), (Color32{255, 255, 0, 255}));

  // The camera keeps the same target across the resize, so the next frame draws at 16x16 and the
  // centre moves to (8, 8).
  target->Resize(16, 16);
  Frames(1);
  ASSERT_TRUE(world().System<RenderSystem>().ReadPixels(*target, pixels));
  EXPECT_EQ(pixels.width(), 16);
  EXPECT_EQ(Color32(pixels.GetPixel(8, 8)), (Color32{255, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
