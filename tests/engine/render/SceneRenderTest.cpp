// Renders a fixed scene offscreen (a lit box before a sky, a particle burst) and checks the pixels; the picture is
// written to the test output folder.

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestWindow.h"
#include "tests/testkit/EngineTest.h"

namespace engine {
namespace {

constexpr Color kSkyTop{0.353f, 0.655f, 0.910f, 1.f};
constexpr Color kSkyHorizon{0.812f, 0.918f, 0.969f, 1.f};

float Brightness(Color c) { return c.r + c.g + c.b; }
float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class SceneRenderTest : public crag::testing::EngineTest {
 protected:
  void SetUp() override {
    window_ = crag::testing::RenderTestWindow();
    ASSERT_NE(window_, nullptr) << "no offscreen GL window";
    Screen::SetSize(window_->width(), window_->height());

    GameObject* cam = world().CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({12.f, 3.f, 0.f});
    cam->transform()->SetRotation(Quaternion::Euler(10.f, -90.f, 0.f));  // looking along -x, a little down
    camera_ = cam->AddComponent<Camera>();
    camera_->SetFieldOfView(35.f);
    camera_->SetSkyColors(kSkyTop, kSkyHorizon);

    // The sun from the upper front-left: it travels down, away from the camera, toward +z.
    GameObject* sun = world().CreateGameObject("Sun");
    sun->transform()->SetRotation(Quaternion::LookRotation(Vector3{-0.6f, -1.f, 0.5f}.normalized()));
    sun->AddComponent<Light>()->intensity = 0.9f;

    box_ = world().CreateGameObject("Box");
    box_->transform()->SetRotation(Quaternion::Euler(0.f, 35.f, 0.f));
    box_->AddComponent<MeshFilter>(MeshBuilder::Box({2.f, 2.f, 2.f}));
    box_->AddComponent<MeshRenderer>(Material::Lit(Color(0.85f, 0.25f, 0.2f)));
  }

  Color PixelAt(const Texture2D& shot, Vector3 screen) const {
    return shot.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  Texture2D Capture() {
    Texture2D shot(1, 1, TextureFormat::RGB24);
    EXPECT_TRUE(world().System<RenderSystem>().ReadScreenPixels(shot));
    return shot;
  }

  Window* window_ = nullptr;
  Camera* camera_ = nullptr;
  GameObject* box_ = nullptr;
};

TEST_F(SceneRenderTest, LitBoxBeforeSkyWithParticleBurst) {
  GameObject* emitter = world().CreateGameObject("Burst");
  emitter->transform()->SetPosition({0.f, 1.5f, 3.5f});
  auto* burst = emitter->AddComponent<ParticleSystem>();
  burst->main.startSpeed = 0.f;
  burst->main.startLifetime = 10.f;
  burst->main.startSize = 0.6f;
  burst->main.startColor = Color(1.f, 0.f, 1.f);
  burst->main.startColorAlt = burst->main.startColor;
  burst->main.looping = false;
  burst->emission.rateOverTime = 0.f;
  burst->emission.bursts = {ParticleBurst{0.f, 40, 1, 0.f}};
  burst->shape.radius = 0.3f;
  burst->shape.shape = ParticleShape::Sphere;
  burst->material = Material::Particles();
  burst->material->SetMainTexture(nullptr);  // solid squares: their colour reads exactly

  Frames(3);
  const Texture2D shot = Capture();
  ASSERT_EQ(shot.width(), Screen::width());
  ASSERT_TRUE(shot.SavePng(crag::testing::TestOutputDir() / "lit-box-sky-burst.png"));

  // The sky runs from the top colour at the top edge to the horizon colour at the bottom, steadily.
  const int x = 20;
  const Color top = shot.GetPixel(x, shot.height() - 1);
  const Color bottom = shot.GetPixel(x, 0);
  EXPECT_LT(Distance(top, kSkyTop), 0.05f);
  EXPECT_LT(Distance(bottom, kSkyHorizon), 0.05f);
  float previousRed = -1.f;
  for (int y = shot.height() - 1; y >= 0; y -= 27) {
    const float red = shot.GetPixel(x, y).r;
    EXPECT_GE(red + 1.f / 255.f, previousRed) << "sky not monotonic at y=" << y;
    previousRed = red;
  }

  // The box is where the camera says it is, and its faces are lit differently.
  const Vector3 centre = camera_->WorldToScreenPoint(Vector3::zero());
  EXPECT_NEAR(centre.x, Screen::width() / 2.f, 1.f);
  const Color atCentre = PixelAt(shot, centre);
  EXPECT_GT(Distance(atCentre, kSkyHorizon), 0.3f);
  EXPECT_GT(atCentre.r, atCentre.b);

  const Transform* t = box_->transform();
  const Color topFace = PixelAt(shot, camera_->WorldToScreenPoint(t->TransformPoint({0.f, 1.f, 0.f})));
  // Turned 35 degrees, the box shows its local +x face on the left of the picture and its +z face on the right.
  const Color leftFace = PixelAt(shot, camera_->WorldToScreenPoint(t->TransformPoint({1.f, 0.f, 0.f})));
  const Color rightFace = PixelAt(shot, camera_->WorldToScreenPoint(t->TransformPoint({0.f, 0.f, 1.f})));
  EXPECT_GT(std::abs(Brightness(topFace) - Brightness(leftFace)), 0.05f);
  EXPECT_GT(std::abs(Brightness(leftFace) - Brightness(rightFace)), 0.05f);
  // The top faces the sun most squarely of the three.
  EXPECT_GT(Brightness(topFace), Brightness(leftFace));
  EXPECT_GT(Brightness(topFace), Brightness(rightFace));

  // The burst shows as magenta at the emitter.
  const Color atBurst = PixelAt(shot, camera_->WorldToScreenPoint(emitter->transform()->position()));
  EXPECT_GT(atBurst.r, 0.8f);
  EXPECT_GT(atBurst.b, 0.8f);
  EXPECT_LT(atBurst.g, 0.2f);
  EXPECT_EQ(burst->particleCount(), 40);

  // A point beside the box, well clear of it and the burst, is sky.
  const Color beside = PixelAt(shot, camera_->WorldToScreenPoint({0.f, 0.f, -6.f}));
  EXPECT_LT(Distance(beside, kSkyHorizon), 0.4f);
}

TEST_F(SceneRenderTest, BackFacesAreCulledAndDoubleSidedShowBoth) {
  box_->SetActive(false);
  GameObject* quad = world().CreateGameObject("Quad");
  // The quad faces -z; turned to face +x it looks at the camera.
  quad->transform()->SetRotation(Quaternion::Euler(0.f, -90.f, 0.f));
  quad->AddComponent<MeshFilter>(MeshBuilder::Quad(3.f, 3.f));
  auto material = Material::Unlit(Color(0.1f, 0.9f, 0.1f));
  quad->AddComponent<MeshRenderer>(material);
  const Vector3 screen = camera_->WorldToScreenPoint(Vector3::zero());

  Frames(1);
  EXPECT_GT(PixelAt(Capture(), screen).g, 0.8f) << "front face not drawn";

  quad->transform()->SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));
  Frames(1);
  EXPECT_LT(Distance(PixelAt(Capture(), screen), kSkyHorizon), 0.4f) << "back face drawn";

  material->doubleSided = true;
  Frames(1);
  EXPECT_GT(PixelAt(Capture(), screen).g, 0.8f) << "double-sided back face not drawn";
}

TEST_F(SceneRenderTest, PropertyBlockOverridesOneRendererOnly) {
  auto shared = Material::Lit(Color(0.2f, 0.2f, 0.2f));
  shared->brightnessProperty = "_Garage_Light_Amount";
  shared->brightnessMin = 0.5f;
  shared->brightnessMax = 2.f;
  box_->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);
  box_->transform()->SetPosition({0.f, 0.f, -2.f});
  GameObject* other = world().CreateGameObject("Other");
  other->transform()->SetPosition({0.f, 0.f, 2.f});
  other->transform()->SetRotation(box_->transform()->rotation());
  other->AddComponent<MeshFilter>(MeshBuilder::Box({2.f, 2.f, 2.f}));
  auto* lit = other->AddComponent<MeshRenderer>(shared);
  lit->propertyBlock().SetFloat("_Garage_Light_Amount", 1.f);

  Frames(1);
  const Texture2D shot = Capture();
  const Color dim = PixelAt(shot, camera_->WorldToScreenPoint(box_->transform()->TransformPoint({0.f, 1.f, 0.f})));
  const Color bright = PixelAt(shot, camera_->WorldToScreenPoint(other->transform()->TransformPoint({0.f, 1.f, 0.f})));
  EXPECT_GT(Brightness(bright), Brightness(dim) * 2.5f);
  EXPECT_FALSE(shared->HasFloat("_Garage_Light_Amount"));
}

// The shine lifts the colour toward white by the highlight value times the material's strength.
TEST_F(SceneRenderTest, TheHighlightLiftsTheColourByItsStrength) {
  auto shine = Material::Unlit(Color(0.2f, 0.2f, 0.2f));
  shine->fog = false;
  shine->highlightProperty = "_Shine_Curve";
  shine->SetFloat("_Shine_Curve", 1.f);
  box_->GetComponent<MeshRenderer>()->SetSharedMaterial(shine);
  const Vector3 centre = camera_->WorldToScreenPoint(Vector3::zero());
  struct Case {
    float strength;
    float red;
  };
  for (const Case c : {Case{0.f, 0.2f}, Case{0.25f, 0.45f}, Case{1.f, 1.f}}) {
    SCOPED_TRACE(c.strength);
    shine->highlightStrength = c.strength;
    Frames(1);
    EXPECT_NEAR(PixelAt(Capture(), centre).r, c.red, 0.03f);
  }
}

}  // namespace
}  // namespace engine
