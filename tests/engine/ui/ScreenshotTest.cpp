// A sample screen drawn for real (offscreen GL) at 1x and 2x: panels, texts, buttons, a radial gauge. The PNGs
// stay in the build's test-output/ui folder for a person to look at; the checks here are the ones a picture
// can fail: colours where the layout says, and text drawn sharp at both scales.

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISprites.h"
#include "tests/engine/ui/UITest.h"
#include "tests/engine/ui/UITestWindow.h"

namespace engine {
namespace {

const Color kSky{0.353f, 0.655f, 0.910f, 1.f};      // #5AA7E8
const Color kRunPanel{0.f, 0.f, 0.f, 0.55f};        // dark translucent
const Color kCard{0.96f, 0.96f, 0.94f, 1.f};
const Color kGas{0.298f, 0.686f, 0.314f, 1.f};      // #4CAF50
const Color kBrake{0.898f, 0.224f, 0.208f, 1.f};    // #E53935
const Color kCoins{1.f, 0.757f, 0.027f, 1.f};       // #FFC107
const Color kAmber{1.f, 0.6f, 0.f, 1.f};
const Color kInk{0.18f, 0.18f, 0.2f, 1.f};

class ScreenshotTest : public crag::testing::UITest {
 protected:
  void SetUp() override {
    window = crag::testing::UITestWindow();
    ASSERT_NE(window, nullptr);
    GameObject* cam = world().CreateGameObject("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kSky);
    BuildSampleScreen();
  }

  void BuildSampleScreen() {
    Transform* canvas = NewCanvas(0, "Sample");
    // Run HUD: fuel gauge top left, distance top centre, coins and pause top right, pedals in the corners.
    Image* fuelPanel = UIFactory::CreatePanel("Fuel", canvas, kRunPanel, {200, 70});
    fuelPanel->rectTransform()->SetAnchors({0, 1}, {0, 1});
    fuelPanel->rectTransform()->SetAnchoredPosition({120, -50});
    gauge = UIFactory::CreateImage("Gauge", fuelPanel->transform(), kAmber, {56, 56});
    gauge->SetSprite(UISprites::Disc(128));
    gauge->SetType(Image::Type::Filled);
    gauge->SetFillMethod(Image::FillMethod::Radial360);
    gauge->SetFillOrigin(Image::RadialTop);
    gauge->SetFillAmount(0.65f);
    gauge->rectTransform()->SetAnchoredPosition({-64, 0});
    Text* fuel = UIFactory::CreateText("FuelLabel", fuelPanel->transform(), "<b>FUEL</b> 65%", 22, Color::white(),
                                       TextAnchor::MiddleLeft, {120, 40});
    fuel->rectTransform()->SetAnchoredPosition({36, 0});

    distance = UIFactory::CreateText("Distance", canvas, "<b>1234</b> m", 40, Color::white(),
                                     TextAnchor::MiddleCenter, {300, 60});
    distance->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    distance->rectTransform()->SetAnchoredPosition({0, -45});
    distance->SetOutline({0, 0, 0, 0.6f}, 1.5f);

    Image* coinPanel = UIFactory::CreatePanel("Coins", canvas, kRunPanel, {180, 56});
    coinPanel->rectTransform()->SetAnchors({1, 1}, {1, 1});
    coinPanel->rectTransform()->SetAnchoredPosition({-170, -45});
    UIFactory::CreateText("CoinText", coinPanel->transform(), "<b>12,500</b>", 28, kCoins, TextAnchor::MiddleCenter,
                          {170, 50});
    Button* pause = UIFactory::CreateButton("Pause", canvas, "II", {56, 56}, kRunPanel);
    pause->rectTransform()->SetAnchors({1, 1}, {1, 1});
    pause->rectTransform()->SetAnchoredPosition({-40, -45});

    Button* brake = UIFactory::CreateButton("Brake", canvas, "BRAKE", {150, 150}, kBrake);
    brake->rectTransform()->SetAnchors({0, 0}, {0, 0});
    brake->rectTransform()->SetAnchoredPosition({100, 100});
    Button* gas = UIFactory::CreateButton("Gas", canvas, "GAS", {150, 150}, kGas);
    gas->rectTransform()->SetAnchors({1, 0}, {1, 0});
    gas->rectTransform()->SetAnchoredPosition({-100, 100});

    // A garage card in the middle.
    Image* card = UIFactory::CreatePanel("Card", canvas, kCard, {420, 300});
    card->rectTransform()->SetAnchoredPosition({0, -10});
    title = UIFactory::CreateText("Title", card->transform(), "<b>Garage</b>", 36, kInk, TextAnchor::MiddleCenter,
                                  {380, 50});
    title->rectTransform()->SetAnchoredPosition({0, 115});
    Text* body = UIFactory::CreateText("Body", card->transform(),
                                       "Upgrade your <b>engine</b> for <color=#E6A100>500</color> coins and climb "
                                       "further before the fuel runs out.",
                                       20, kInk, TextAnchor::UpperLeft, {380, 70});
    body->rectTransform()->SetAnchoredPosition({0, 50});
    Slider* music = UIFactory::CreateSlider("Music", card->transform(), {300, 28});
    music->rectTransform()->SetAnchoredPosition({0, -10});
    music->SetValue(0.7f);
    Toggle* vibrate = UIFactory::CreateToggle("Vibrate", card->transform(), "Vibration", {300, 34});
    vibrate->rectTransform()->SetAnchoredPosition({0, -55});
    vibrate->SetIsOn(true);
    vibrate->GetComponentInChildren<Text>()->SetColor(kInk);
    play = UIFactory::CreateButton("Play", card->transform(), "PLAY", {170, 56}, kGas);
    play->rectTransform()->SetAnchoredPosition({-95, -112});
    Button* back = UIFactory::CreateButton("Back", card->transform(), "BACK", {170, 56}, kBrake);
    back->rectTransform()->SetAnchoredPosition({95, -112});
  }

  Texture2D Shoot(int scale, const std::string& file) {
    Screen::SetSize(960 * scale, 540 * scale);
    Seconds(0.25);  // past the widgets' fades
    Texture2D shot(1, 1, TextureFormat::RGB24);
    EXPECT_TRUE(world().System<RenderSystem>().ReadScreenPixels(shot));
    EXPECT_TRUE(shot.SavePng(crag::testing::UITestOutputDir() / file));
    return shot;
  }

  static Color32 At(const Texture2D& shot, Vector2 p) {
    return Color32(shot.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)));
  }

  // The darkest and brightest grey levels inside a screen rect.
  static void Extremes(const Texture2D& shot, const Rect& r, int& darkest, int& brightest) {
    darkest = 255;
    brightest = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y) {
      for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
        const Color32 c(shot.GetPixel(x, y));
        const int grey = (c.r + c.g + c.b) / 3;
        darkest = std::min(darkest, grey);
        brightest = std::max(brightest, grey);
      }
    }
  }

  // Rows of a rect that hold ink darker than `threshold`: the text's height in pixels.
  static int InkRows(const Texture2D& shot, const Rect& r, int threshold) {
    int rows = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y) {
      bool ink = false;
      for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()) && !ink; ++x) {
        const Color32 c(shot.GetPixel(x, y));
        ink = (c.r + c.g + c.b) / 3 < threshold;
      }
      rows += ink ? 1 : 0;
    }
    return rows;
  }

  Window* window = nullptr;
  Image* gauge = nullptr;
  Text* distance = nullptr;
  Text* title = nullptr;
  Button* play = nullptr;
};

TEST_F(ScreenshotTest, TheSampleScreenLooksAsLaidOutAtOneAndTwoTimes) {
  int titleRowsAt1x = 0;
  for (const int scale : {1, 2}) {
    const Texture2D shot = Shoot(scale, "sample-screen-" + std::to_string(scale) + "x.png");
    const float s = static_cast<float>(scale);

    // The gauge: the filled three fifths start at the top going clockwise, so its right side is amber and the
    // upper left (the last tenth) is not.
    const Rect g = RectTransformUtility::ScreenRect(*gauge->rectTransform());
    const Color32 filled = At(shot, {g.center().x + g.width * 0.3f, g.center().y});
    const Color32 empty = At(shot, {g.center().x - g.width * 0.1f, g.center().y + g.height * 0.3f});
    EXPECT_NEAR(filled.r, 255, 8) << scale << "x";
    EXPECT_NEAR(filled.g, 153, 8) << scale << "x";
    EXPECT_LT(empty.r, 120) << scale << "x: the unfilled part shows the dark panel";

    // The play button's colour beside its label.
    const Rect p = RectTransformUtility::ScreenRect(*play->rectTransform());
    const Color32 green = At(shot, {p.xMin() + 12.f * s, p.center().y});
    EXPECT_NEAR(green.r, 76, 6) << scale << "x";
    EXPECT_NEAR(green.g, 175, 6) << scale << "x";

    // Sharp text: the glyphs' cores reach the text's own colour (a blurred or resampled glyph would not), white
    // on the sky and dark ink on the card.
    int darkest = 0, brightest = 0;
    Extremes(shot, RectTransformUtility::ScreenRect(*distance->rectTransform()), darkest, brightest);
    EXPECT_GE(brightest, 250) << scale << "x distance";
    const Rect titleRect = RectTransformUtility::ScreenRect(*title->rectTransform());
    Extremes(shot, titleRect, darkest, brightest);
    EXPECT_LE(darkest, 52) << scale << "x title";
    const int rows = InkRows(shot, titleRect, 128);
    if (scale == 1) {
      titleRowsAt1x = rows;
      EXPECT_GT(rows, 20);
    } else {
      // Rasterized at twice the size, not stretched: twice the rows of ink, give or take hinting.
      EXPECT_NEAR(rows, titleRowsAt1x * 2, 3);
    }
  }
}

TEST_F(ScreenshotTest, AFadedGroupBlendsWithWhatIsBehind) {
  auto* group = play->gameObject()->AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  const Texture2D shot = Shoot(1, "sample-screen-faded-play.png");
  const Rect p = RectTransformUtility::ScreenRect(*play->rectTransform());
  const Color32 half = At(shot, {p.xMin() + 12.f, p.center().y});
  // Half the button's green over the light card.
  EXPECT_NEAR(half.r, (76 + 245) / 2, 8);
  EXPECT_NEAR(half.g, (175 + 245) / 2, 8);
}

}  // namespace
}  // namespace engine
