// A world-space canvas on a model (the garage's vehicle cards): it is drawn through the camera and a tap where
// its button appears on screen clicks it, also after the model turns.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITest.h"
#include "tests/engine/ui/UITestWindow.h"

namespace engine {
namespace {

const Color kBuyGreen{0.298f, 0.686f, 0.314f, 1.f};  // #4CAF50

class WorldSpaceCanvasTest : public crag::testing::UITest {
 protected:
  void SetUp() override {
    GameObject* cam = world().CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<Camera>();
    camera->SetFieldOfView(35.f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.15f, 0.15f, 0.18f, 1.f});
    cam->transform()->SetPosition({0.f, 1.f, -10.f});
    GameObject* sun = world().CreateGameObject("Sun");
    sun->AddComponent<Light>();
    sun->transform()->SetEulerAngles({50.f, -30.f, 0.f});

    // The vehicle: a 2 m box, with its card canvas just in front of its face.
    car = world().CreateGameObject("Car");
    car->AddComponent<MeshFilter>(MeshBuilder::Box({2.f, 1.f, 2.f}));
    car->AddComponent<MeshRenderer>(Material::Lit(Color(0.85f, 0.25f, 0.2f)));
    car->transform()->SetPosition({1.f, 0.f, 0.f});
    Canvas* card = UIFactory::CreateCanvas("Card", 0, car->transform());
    card->SetRenderMode(RenderMode::WorldSpace);
    RectTransform* cardRect = card->rectTransform();
    cardRect->SetSizeDelta({200, 120});
    cardRect->SetLocalPosition({0.f, 1.2f, -1.05f});
    cardRect->SetLocalScale({0.01f, 0.01f, 0.01f});
    UIFactory::CreatePanel("Back", card->transform(), Color::white(), {200, 120})->rectTransform()->Stretch();
    UIFactory::CreateText("Name", card->transform(), "Jeep", 28, {0.2f, 0.2f, 0.2f, 1.f}, TextAnchor::MiddleCenter,
                          {200, 40})
        ->rectTransform()
        ->SetAnchoredPosition({0, 35});
    buy = UIFactory::CreateButton("Buy", card->transform(), "500", {140, 50}, kBuyGreen);
    buy->SetTransition(Selectable::Transition::None);
    buy->rectTransform()->SetAnchoredPosition({0, -25});
    buy->onClick.AddListener([this] { ++clicks; });
  }

  // Where the button's centre lands on screen, from its vertices in the draw list and the camera, as the
  // renderer draws them.
  Vector2 DrawnCentreOfButton() {
    const DrawList2D& list = Draw();
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    Matrix4x4 canvasToWorld;
    int n = 0;
    for (const DrawCommand2D& cmd : list.commands) {
      if (!cmd.worldSpace || cmd.alphaOnlyTexture) continue;
      for (std::uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
        const Vertex2D& v = list.vertices[list.indices[i]];
        if (!(v.color == Color32(kBuyGreen))) continue;
        lo = Vector2::Min(lo, v.position);
        hi = Vector2::Max(hi, v.position);
        canvasToWorld = cmd.worldMatrix;
        ++n;
      }
    }
    EXPECT_GT(n, 0) << "the button is in the draw list";
    const Vector2 centre = (lo + hi) * 0.5f;
    const Vector4 clip = camera->viewProjectionMatrix() * (canvasToWorld * Vector4{centre.x, centre.y, 0.f, 1.f});
    return {(clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(Screen::width()),
            (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(Screen::height())};
  }

  Camera* camera = nullptr;
  GameObject* car = nullptr;
  Button* buy = nullptr;
  int clicks = 0;
};

TEST_F(WorldSpaceCanvasTest, AButtonOnAModelIsHitWhereItIsDrawn) {
  for (const float turn : {0.f, 35.f, -50.f}) {
    car->transform()->SetEulerAngles({0.f, turn, 0.f});
    const Vector2 drawn = DrawnCentreOfButton();
    const Vector2 predicted = RectTransformUtility::ScreenCenter(*buy->rectTransform());
    EXPECT_NEAR(drawn.x, predicted.x, 0.5f) << "turned " << turn;
    EXPECT_NEAR(drawn.y, predicted.y, 0.5f) << "turned " << turn;

    const int before = clicks;
    TapAt(drawn);
    EXPECT_EQ(clicks, before + 1) << "turned " << turn;
    // Just past the button's drawn edge (the card around it takes the tap).
    const Rect edge = RectTransformUtility::ScreenRect(*buy->rectTransform());
    TapAt({drawn.x, edge.yMax() + 3.f});
    EXPECT_EQ(clicks, before + 1) << "turned " << turn;
  }
  // Turned away from the camera the card is edge-on or behind: nothing to hit.
  car->transform()->SetEulerAngles({0.f, 90.f, 0.f});
  TapAt(DrawnCentreOfButton());
  EXPECT_EQ(clicks, 3);
}

TEST_F(WorldSpaceCanvasTest, TheScreenshotShowsTheButtonWhereTheTapLands) {
  Window* window = crag::testing::UITestWindow();
  ASSERT_NE(window, nullptr);
  Screen::SetSize(960, 540);
  car->transform()->SetEulerAngles({0.f, 25.f, 0.f});
  Frames(1);
  Texture2D shot(1, 1, TextureFormat::RGB24);
  ASSERT_TRUE(world().System<RenderSystem>().ReadScreenPixels(shot));
  ASSERT_TRUE(shot.SavePng(crag::testing::UITestOutputDir() / "world-space-card.png"));

  const Vector2 tap = RectTransformUtility::ScreenCenter(*buy->rectTransform());
  // Beside the label, still on the button.
  const Color32 pixel(shot.GetPixel(static_cast<int>(tap.x) - 25, static_cast<int>(tap.y)));
  EXPECT_NEAR(pixel.r, 76, 6);
  EXPECT_NEAR(pixel.g, 175, 6);
  EXPECT_NEAR(pixel.b, 80, 6);
  TapAt(tap);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
