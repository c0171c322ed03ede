/*
 * Builds the two ad panels from UI factory parts and paints their picture pixel by pixel, with no
 * image files. Each builder makes a canvas, hangs the artwork and controls below it, and returns
 * the root with the parts its caller has to drive. Nothing here runs a timer or handles a click;
 * the texts, fill and buttons are left in their starting state. The picture is painted back to
 * front, so the order of the steps in the pixel loop decides what covers what.
 */
#include "engine/sdk/AdArt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprites.h"

namespace engine {
namespace {

constexpr int artWidth = 320;
constexpr int artHeight = 180;

// A string that does not parse gives white instead of failing.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::white()); }

// Pins the rect to all four corners of its parent, so the size delta is a difference from the
// parent's size. An inset of 4 gives -8, which is 4 units off each side.
void Stretch(RectTransform* rect, Vector2 inset = {0.f, 0.f}) {
  rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rect->SetSizeDelta({-2.f * inset.x, -2.f * inset.y});
  rect->SetAnchoredPosition({0.f, 0.f});
}

// The scene of the advertised game: sky gradient, sun, far hills, block towers, near ground with a grass lip.
std::shared_ptr<Sprite> SceneryArt() {
  auto texture = std::make_shared<Texture2D>(artWidth, artHeight);
  const Color skyTop = Hex("#5AA7E8");
  const Color skyLow = Hex("#CFEAF7");
  const Color farHill = Hex("#9FD48A");
  const Color lip = Hex("#6CC04A");
  const Color body = Hex("#7A5230");
  const Color sun = Hex("#FFE082");
  const Color towerColours[] = {Hex("#E53935"), Hex("#FFC107"), Hex("#26C6DA"), Hex("#4CAF50"), Hex("#AB47BC")};
  std::vector<Color32> pixels(static_cast<std::size_t>(artWidth * artHeight));
  for (int y = 0; y < artHeight; ++y) {
    const float fy = static_cast<float>(y) / artHeight;  // 0 at the bottom
    for (int x = 0; x < artWidth; ++x) {
      const float fx = static_cast<float>(x) / artWidth;
      // The sky stays at its low colour up to fy 0.3 and then blends upwards; at 0.65 it is
      // halfway.
      Color c = Color::Lerp(skyLow, skyTop, std::clamp((fy - 0.3f) / 0.7f, 0.f, 1.f));
      const float sunDx = fx - 0.91f;
      // Scaled by 180/320 so that both distances are in units of the width; without it the sun
      // would be an oval. The limit 0.0036 is 0.06 squared, a radius of about 19 pixels.
      const float sunDy = (fy - 0.70f) * artHeight / artWidth;
      if (sunDx * sunDx + sunDy * sunDy < 0.0036f) c = sun;
      // Two sine waves of different length keep the ridge from looking regular; it stays between
      // 0.32 and 0.52 of the height.
      const float far = 0.42f + 0.07f * std::sin(fx * 9.f + 1.f) + 0.03f * std::sin(fx * 23.f);
      if (fy < far) c = farHill;
      // Five towers of stacked blocks, each block a little narrower than the one below.
      for (int t = 0; t < 5; ++t) {
        const float centre = 0.14f + 0.18f * static_cast<float>(t);
        // Gives 3, 5, 3, 5 and 3 blocks from left to right.
        const int blocks = 3 + (t * 2) % 4;
        for (int b = 0; b < blocks; ++b) {
          // The half width shrinks from 0.055 to 0.031 at the fifth block. More blocks would need
          // a smaller step, as it reaches zero near the tenth.
          const float half = 0.055f - 0.006f * static_cast<float>(b);
          // Blocks are 0.075 apart but 0.068 high, which leaves a gap of about one pixel where the
          // background shows.
          const float bottom = 0.28f + 0.075f * static_cast<float>(b);
          if (std::abs(fx - centre) < half && fy >= bottom && fy < bottom + 0.068f) {
            // Adding t and b makes stacked blocks differ in colour and starts each tower on a
            // different one.
            c = towerColours[(t + b) % 5];
            if (fy > bottom + 0.056f) c = Color::Lerp(c, Color::white(), 0.35f);  // a lit top edge
          }
        }
      }
      const float ground = 0.26f + 0.03f * std::sin(fx * 6.f);
      // Painted last, so the ground hides the foot of a tower wherever it rises above 0.28. The
      // lip is the top 0.025 of it, about 4 pixels.
      if (fy < ground) c = fy > ground - 0.025f ? lip : body;
      pixels[static_cast<std::size_t>(y * artWidth + x)] = Color32(c);
    }
  }
  texture->SetPixels32(pixels);
  texture->Apply();
  return Sprite::FromTexture(std::move(texture));
}

// The white tint leaves the painted colours as they are. Each call paints all 57,600 pixels again,
// so call it when building a panel, not every frame.
Image* ArtImage(const char* name, Transform* parent) {
  Image* art = UIFactory::CreateImage(name, parent, Color::white());
  art->SetSprite(SceneryArt());
  art->SetRaycastTarget(false);
  return art;
}

// Labels ignore raycasts, so a tap on the text reaches whatever lies behind it. The position is
// relative to the parent, not to the canvas.
Text* Label(const char* name, Transform* parent, const char* text, int size, Vector2 box, Vector2 at,
            bool bold = true, Color color = Color::white()) {
  Text* label = UIFactory::CreateText(name, parent, text, size, color, TextAnchor::MiddleCenter, box);
  if (bold) label->SetFontStyle(FontStyle::Bold);
  label->GetComponent<RectTransform>()->SetAnchoredPosition(at);
  label->SetRaycastTarget(false);
  return label;
}

Canvas* FullScreenCanvas(const char* name, Transform* parent) {
  Canvas* canvas = UIFactory::CreateCanvas(name, AdArt::kCanvasOrder, parent);
  return canvas;
}

}  // namespace

InterstitialArt AdArt::BuildInterstitial(Transform* parent) {
  Canvas* canvas = FullScreenCanvas("InterstitialCanvas", parent);
  Image* art = ArtImage("InterstitialArt", canvas->transform());
  // Everything else hangs below this image and is anchored to its edges, so the layout follows the
  // screen size.
  Stretch(art->GetComponent<RectTransform>());
  art->SetRaycastTarget(true);  // the ad covers the game: taps stop here

  Image* banner = UIFactory::CreatePanel("Banner", art->transform(), Color(0.f, 0.f, 0.f, 0.55f), {620.f, 150.f});
  banner->GetComponent<RectTransform>()->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  // Measured from the top edge, so negative is down: with a centred pivot the 150 high banner
  // covers 35 to 185 units below it.
  banner->GetComponent<RectTransform>()->SetAnchoredPosition({0.f, -110.f});
  Label("Title", banner->transform(), "BLOCK TOWERS", 64, {600.f, 80.f}, {0.f, 22.f});
  Label("Tagline", banner->transform(), "Stack them high. Watch them wobble.", 26, {600.f, 36.f}, {0.f, -40.f},
        false);

  Button* play = UIFactory::CreateButton("InstallButton", art->transform(), "PLAY FREE", {260.f, 70.f},
                                         Hex("#4CAF50"));
  play->GetComponent<RectTransform>()->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
  play->GetComponent<RectTransform>()->SetAnchoredPosition({0.f, 70.f});

  Image* tag = UIFactory::CreatePanel("AdTag", art->transform(), Hex("#FFC107"), {56.f, 30.f}, 8);
  tag->GetComponent<RectTransform>()->SetAnchors({0.f, 1.f}, {0.f, 1.f});
  tag->GetComponent<RectTransform>()->SetAnchoredPosition({44.f, -30.f});
  Label("AdTagText", tag->transform(), "Ad", 20, {56.f, 30.f}, {0.f, 0.f}, true, Hex("#222222"));

  Button* close = UIFactory::CreateButton("AdCloseButton", art->transform(), "X", {56.f, 56.f},
                                          Color(0.f, 0.f, 0.f, 0.7f));
  close->GetComponent<RectTransform>()->SetAnchors({1.f, 1.f}, {1.f, 1.f});
  // With a centred pivot, 44 less half of 56 leaves a margin of 16 units to the top and right
  // edges.
  close->GetComponent<RectTransform>()->SetAnchoredPosition({-44.f, -44.f});
  close->GetComponent<Image>()->SetSprite(UISprites::Disc(112));
  // Starts inactive; whoever holds the returned closeButton has to activate it, or the player gets
  // no close button.
  close->gameObject()->SetActive(false);
  return {canvas->gameObject(), close};
}

RewardedArt AdArt::BuildRewarded(Transform* parent) {
  Canvas* canvas = FullScreenCanvas("RewardedCanvas", parent);
  Image* dim = UIFactory::CreateImage("RewardedDim", canvas->transform(), Color(0.f, 0.f, 0.f, 0.75f));
  Stretch(dim->GetComponent<RectTransform>());

  // Children are placed from the card's centre, which leaves 230 units above and below. The art
  // spans 148 to -88, the bar -107 to -129, the status line -135 to -169 and the close button -175
  // to -225, so moving one means checking its neighbours.
  Image* card = UIFactory::CreatePanel("RewardedCard", dim->transform(), Hex("#F4F6F8"), {640.f, 460.f});
  Label("Title", card->transform(), "Watch to earn your reward", 32, {600.f, 50.f}, {0.f, 190.f}, true,
        Hex("#263238"));
  Image* art = ArtImage("RewardedArt", card->transform());
  RectTransform* artRect = art->GetComponent<RectTransform>();
  artRect->SetSizeDelta({576.f, 236.f});
  artRect->SetAnchoredPosition({0.f, 30.f});
  Label("ArtTitle", art->transform(), "BLOCK TOWERS", 40, {560.f, 60.f}, {0.f, 80.f});

  // The "5" is only a first text, to be overwritten through the returned struct. As a child of the
  // art, which sits at 30, it ends up at -10 on the card.
  Text* countdown = Label("Countdown", art->transform(), "5", 72, {160.f, 90.f}, {0.f, -40.f}, true, Hex("#FFC107"));
  countdown->SetOutline(Hex("#263238"), 3.f);

  Image* bar = UIFactory::CreatePanel("ProgressBar", card->transform(), Hex("#263238"), {576.f, 22.f}, 11);
  bar->GetComponent<RectTransform>()->SetAnchoredPosition({0.f, -118.f});
  Image* fill = UIFactory::CreateImage("ProgressFill", bar->transform(), Hex("#FFC107"));
  // The inset of 4 leaves a dark rim: a 568 by 14 fill inside the 576 by 22 bar.
  Stretch(fill->GetComponent<RectTransform>(), {4.f, 4.f});
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);
  fill->SetFillOrigin(Image::Left);
  // The amount is a fraction from 0 to 1 that grows from the left; the bar starts empty.
  fill->SetFillAmount(0.f);

  Text* status = Label("Status", card->transform(), "Closing now forfeits the reward", 22, {600.f, 34.f},
                       {0.f, -152.f}, false, Hex("#546E7A"));

  Button* close = UIFactory::CreateButton("AdCloseButton", card->transform(), "Close", {180.f, 50.f},
                                          Hex("#90A4AE"));
  close->GetComponent<RectTransform>()->SetAnchoredPosition({0.f, -200.f});
  // The order must match the fields of RewardedArt. The countdown and status have the same type,
  // so swapping them would still compile.
  return {canvas->gameObject(), countdown, status, fill, close};
}

}  // namespace engine
