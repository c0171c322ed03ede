// What images and texts put in the draw list: fills, slicing, aspect, materials, group alpha; text layout,
// rich text, wrapping, alignment, best fit and pixel-exact glyphs.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIMaterial.h"
#include "engine/ui/UISprites.h"
#include "tests/engine/ui/UITest.h"

namespace engine {
namespace {

using crag::testing::UITest;

// Starts inside out, so the first point added sets all four sides. With no point it stays that
// way, and x0 is greater than x1.
struct Bounds2 {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  void Add(Vector2 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
};

Bounds2 BoundsOf(const DrawList2D& list) {
  Bounds2 b;
  for (const Vertex2D& v : list.vertices) b.Add(v.position);
  return b;
}

// Compares by distance, because vertex positions are computed in floating point and may be off by
// a rounding error.
bool HasVertex(const DrawList2D& list, Vector2 p) {
  return std::any_of(list.vertices.begin(), list.vertices.end(),
                     [&](const Vertex2D& v) { return Vector2::Distance(v.position, p) < 0.01f; });
}

std::shared_ptr<Sprite> SolidSprite(int w, int h) {
  auto texture = std::make_shared<Texture2D>(w, h);
  return Sprite::FromTexture(texture);
}

// A 200x100 image centred on the 960x540 screen: x 380..580, y 220..320.
class ImageTest : public UITest {
 protected:
  void SetUp() override { image = UIFactory::CreateImage("Gauge", NewCanvas(), Color::white(), {200, 100}); }
  Image* image = nullptr;
};

// The meaning of origin depends on the method, and clockwise matters only to the radial fills; the
// straight rows just pass true.
struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  std::vector<Vector2> expected;  // vertices that must be there (a fan's centre and ring)
  Bounds2 bounds;
};

// Y grows upwards, so a quarter filled from the top keeps 25 of the 100 units, y 295..320. A
// clockwise radial quarter from the top covers the upper right: from the centre (480, 270) to the
// top middle (480, 320), round the corner (580, 320), to the right middle (580, 270).
const FillCase kFills[] = {
    {"horizontal from the left", Image::FillMethod::Horizontal, Image::Left, true, 0.5f, {}, {380, 220, 480, 320}},
    {"horizontal from the right", Image::FillMethod::Horizontal, Image::Right, true, 0.5f, {}, {480, 220, 580, 320}},
    {"vertical from the top", Image::FillMethod::Vertical, Image::Top, true, 0.25f, {}, {380, 295, 580, 320}},
    {"radial quarter from the top, clockwise", Image::FillMethod::Radial360, Image::RadialTop, true, 0.25f,
     {{480, 270}, {480, 320}, {580, 320}, {580, 270}}, {480, 270, 580, 320}},
    {"radial quarter from the bottom, clockwise", Image::FillMethod::Radial360, Image::RadialBottom, true, 0.25f,
     {{480, 270}, {480, 220}, {380, 220}, {380, 270}}, {380, 220, 480, 270}},
    {"radial half from the left, counter-clockwise", Image::FillMethod::Radial360, Image::RadialLeft, false, 0.5f,
     {{380, 270}, {380, 220}, {580, 220}, {580, 270}}, {380, 220, 580, 270}},
};

TEST_F(ImageTest, FilledImagesDrawThePartTheirAmountSays) {
  image->SetType(Image::Type::Filled);
  // One image serves all the rows, so every fill property is set again for each of them.
  for (const FillCase& c : kFills) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    const DrawList2D& list = Draw();
    const Bounds2 b = BoundsOf(list);
    EXPECT_NEAR(b.x0, c.bounds.x0, 0.01f) << c.name;
    EXPECT_NEAR(b.y0, c.bounds.y0, 0.01f) << c.name;
    EXPECT_NEAR(b.x1, c.bounds.x1, 0.01f) << c.name;
    EXPECT_NEAR(b.y1, c.bounds.y1, 0.01f) << c.name;
    for (Vector2 p : c.expected) EXPECT_TRUE(HasVertex(list, p)) << c.name << " at " << p.x << "," << p.y;
  }
  // An empty fill gives no vertices at all, rather than a quad without area.
  image->SetFillAmount(0.f);
  EXPECT_TRUE(Draw().vertices.empty());
  // Amounts below the range are clamped when set, so the getter already returns 0.
  image->SetFillAmount(-3.f);
  EXPECT_EQ(image->fillAmount(), 0.f);
}

TEST_F(ImageTest, AFillCropsTheSpriteNotSquashesIt) {
  image->SetSprite(SolidSprite(64, 32));
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillAmount(0.25f);
  // A quarter of the width must show the left quarter of the texture, so the largest u is 0.25. A
  // squashed sprite would still reach 1.
  float maxU = 0.f;
  for (const Vertex2D& v : Draw().vertices) maxU = std::max(maxU, v.uv.x);
  EXPECT_NEAR(maxU, 0.25f, 1e-5f);
}

TEST_F(ImageTest, SlicedImagesKeepTheirCorners) {
  image->SetSprite(UISprites::RoundedRect(16));
  image->SetType(Image::Type::Sliced);
  const DrawList2D& list = Draw();
  // A 3 by 3 grid of quads with four vertices each. The corners keep their size, so the inner
  // lines lie 16 units in from the edges: 380 + 16 = 396 and 220 + 16 = 236.
  EXPECT_EQ(list.vertices.size(), 9u * 4u);
  EXPECT_TRUE(HasVertex(list, {396, 236})) << "16-unit corners";
  EXPECT_TRUE(HasVertex(list, {564, 304}));
  image->SetFillCenter(false);
  // Without the centre quad the eight around it remain.
  EXPECT_EQ(Draw().vertices.size(), 8u * 4u);

  // Smaller than its two corners: they shrink together and never overlap.
  image->rectTransform()->SetSizeDelta({20, 100});
  image->SetFillCenter(true);
  const Bounds2 b = BoundsOf(Draw());
  EXPECT_NEAR(b.x1 - b.x0, 20.f, 0.01f);
  // Two 16-unit corners need 32 units but the rect is only 20 wide, so each shrinks to 10 and they
  // meet at x 480. The height of 100 has room enough, so the vertical inset is still 16 and y is
  // 236.
  EXPECT_TRUE(HasVertex(Draw(), {480, 236}));
}

TEST_F(ImageTest, PreserveAspectAndNativeSize) {
  image->SetSprite(SolidSprite(100, 50));
  image->rectTransform()->SetSizeDelta({200, 200});
  image->SetPreserveAspect(true);
  // A 100x50 sprite in a 200x200 rect is limited by the width: it doubles to 200x100 and leaves 50
  // units free above and below.
  const Bounds2 b = BoundsOf(Draw());
  EXPECT_NEAR(b.x1 - b.x0, 200.f, 0.01f);
  EXPECT_NEAR(b.y1 - b.y0, 100.f, 0.01f);
  EXPECT_NEAR((b.y0 + b.y1) * 0.5f, 270.f, 0.01f) << "centred on the pivot";

  image->SetSprite(SolidSprite(64, 32));
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->sizeDelta(), (Vector2{64, 32}));
}

TEST_F(ImageTest, MaterialsAndGroupAlphaReachTheVertices) {
  auto texture = std::make_shared<Texture2D>(2, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, Color::red());
  }
  image->SetSprite(Sprite::FromTexture(texture));
  // Pure blue, so that a colour left unconverted by the material would have r at 0 and b at 255.
  image->SetColor({0, 0, 1, 1});
  // The last argument asks for greyscale, which has to reach both the texture and the vertex
  // colours.
  auto disabled = std::make_shared<UIMaterial>("Disabled", Color::white(), true);
  image->SetMaterial(disabled);
  const DrawList2D& list = Draw();
  ASSERT_FALSE(list.commands.empty());
  Texture2D* drawn = list.commands.front().texture;
  ASSERT_NE(drawn, nullptr);
  EXPECT_NE(drawn, texture.get()) << "a grey copy is drawn";
  const Color grey = drawn->GetPixel(0, 0);
  EXPECT_NEAR(grey.r, grey.g, 1e-2f);
  // Pure red becomes its share of the brightness, 0.299.
  EXPECT_NEAR(grey.r, 0.299f, 1e-2f);
  const Color32 c = list.vertices.front().color;
  EXPECT_EQ(c.r, c.b);

  // The material is taken off first, so that the alphas below come from the group alone.
  image->SetMaterial(nullptr);
  auto* group = image->gameObject()->AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  // 0.5 * 255 = 127.5, which rounds up to 128.
  EXPECT_EQ(Draw().vertices.front().color.a, 128);
  group->SetAlpha(0.f);
  EXPECT_TRUE(Draw().vertices.empty()) << "invisible, not drawn";
}

// ---- text -------------------------------------------------------------------------------------------------------

TEST(TextGeneratorTest, RichTextTagsAreStrippedOnlyWhenTheyParse) {
  struct Case {
    const char* in;
    const char32_t* out;
  };
  // A tag that does not parse stays in the text together with its closing tag, so a typing error
  // can be seen. Sizes that are zero, far below zero or without digits count as not parsed, while
  // +12 is a valid relative size. The last row has a byte that is not valid UTF-8, which turns
  // into U+FFFD.
  const Case cases[] = {
      {"<b>Coins</b> <color=#FFC107>+500</color> <size=40>x2</size>", U"Coins +500 x2"},
      {"<color=red>Fuel</color>", U"Fuel"},
      {"5 < 7 > 3", U"5 < 7 > 3"},
      {"<color=nope>x</color>", U"<color=nope>x</color>"},
      {"</b>closing first", U"</b>closing first"},
      {"<size=0>zero</size>", U"<size=0>zero</size>"},
      {"Air <size=+12>x2</size>", U"Air x2"},
      {"<size=-100>gone</size>", U"<size=-100>gone</size>"},
      {"<size=+>x</size>", U"<size=+>x</size>"},
      {"caf\xc3\xa9 \xff!", U"caf\u00e9 \uFFFD!"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextGenerator::StripTags(c.in), c.out) << c.in;
}

TEST_F(UITest, AFontFileThatIsMissingOrBrokenIsReportedAndDrawsNothing) {
  const std::filesystem::path broken = dataDir() / "broken.ttf";
  std::ofstream(broken) << "not a font";
  for (const std::filesystem::path& path : {dataDir() / "missing.ttf", broken}) {
    // Counted before each load, so that an error left by the first path cannot pass for one from
    // the second.
    const std::size_t before = log().Lines().size();
    EXPECT_EQ(Font::Load(path), nullptr) << path;
    ASSERT_GT(log().Lines().size(), before);
    EXPECT_EQ(log().Lines().back().level, LogLevel::Error);
    // The message must name the file, or the log would not tell which font failed.
    EXPECT_NE(log().Lines().back().text.find(path.filename().string()), std::string::npos);
  }
  // A text whose font is gone falls back to the bundled one.
  Text* text = UIFactory::CreateText("Label", NewCanvas(), "Hi", 24);
  text->SetFont(nullptr);
  EXPECT_FALSE(Draw().vertices.empty());
}

class TextTest : public UITest {
 protected:
  void SetUp() override {
    ASSERT_NE(Font::Default(), nullptr) << "the bundled font is missing";
    // Centred on the screen, the 300x200 rect spans x 330..630 and y 170..370; the tests below
    // compare against these edges.
    text = UIFactory::CreateText("Label", NewCanvas(), "", 24, Color::white(), TextAnchor::UpperLeft, {300, 200});
  }
  Bounds2 GlyphBounds() { return BoundsOf(Draw()); }
  Text* text = nullptr;
};

TEST_F(TextTest, ARelativeSizeTagGrowsItsRunFromTheSizeInForce) {
  // Relative sizes count from the enclosing run: 24 + 24 = 48, then 48 - 24 = 24. Counted from the
  // text's own size, the inner tag would come to 0.
  text->SetText("a<size=+24>b<size=-24>c</size></size>");
  const DrawList2D& list = Draw();
  ASSERT_EQ(list.vertices.size(), 3u * 4u);
  // A glyph has four vertices, bottom left first and top left second, so their difference in y is
  // its height.
  const auto height = [&](std::size_t glyph) { return list.vertices[glyph * 4 + 1].position.y - list.vertices[glyph * 4].position.y; };
  EXPECT_GT(height(1), height(0) * 1.5f) << "24 + 24 points";
  EXPECT_NEAR(height(2), height(0), 0.5f) << "back to 24 points inside the larger run";
}

TEST_F(TextTest, ColourAndSizeTagsStyleTheirRun) {
  text->SetText("ab<color=#FF0000>cd</color><size=48>E</size>");
  const DrawList2D& list = Draw();
  // Five glyphs, as the tags draw nothing. Vertex 8 therefore starts the third glyph, the red c,
  // and vertex 16 the fifth, the E.
  ASSERT_EQ(list.vertices.size(), 5u * 4u);
  EXPECT_EQ(list.vertices[0].color, (Color32{255, 255, 255, 255}));
  EXPECT_EQ(list.vertices[8].color, (Color32{255, 0, 0, 255}));
  const float smallE = list.vertices[1].position.y - list.vertices[0].position.y;  // 'a'
  const float bigE = list.vertices[17].position.y - list.vertices[16].position.y;   // 'E' at 48
  EXPECT_GT(bigE, smallE * 1.5f);
  // The atlas holds only coverage, so the vertices must supply the colour.
  EXPECT_TRUE(list.commands.front().alphaOnlyTexture);

  // The text's alpha fades tagged runs as well.
  text->SetAlpha(0.5f);
  EXPECT_EQ(Draw().vertices[8].color.a, 128);
}

TEST_F(TextTest, BoldUsesTheBoldFace) {
  // Without wrapping, the preferred width is that of one line in either face.
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  text->SetText("Distance 1234");
  const float regular = text->preferredWidth();
  text->SetText("<b>Distance 1234</b>");
  EXPECT_GT(text->preferredWidth(), regular);
}

TEST_F(TextTest, LongTextWrapsInsideItsRect) {
  text->SetText("Play three more games to unlock the next booster for your vehicle");
  const Bounds2 b = GlyphBounds();
  EXPECT_GT(text->lineCount(), 1);
  EXPECT_GE(b.x0, 330.f - 0.01f);
  EXPECT_LE(b.x1, 630.f + 0.01f);

  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  Draw();
  EXPECT_EQ(text->lineCount(), 1);

  text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  // 30 units hold one line at size 24 but not two, so wrapping still happens and the rest is cut
  // off.
  text->rectTransform()->SetSizeDelta({300, 30});
  Draw();
  EXPECT_EQ(text->lineCount(), 1) << "truncated to the lines that fit";
  // The rect is unchanged; the lines that were cut off now run out below it.
  text->SetVerticalOverflow(VerticalWrapMode::Overflow);
  Draw();
  EXPECT_GT(text->lineCount(), 1);
}

TEST_F(TextTest, AlignmentPlacesTheLineInTheRect) {
  text->SetText("Garage");
  text->SetAlignment(TextAnchor::UpperLeft);
  const Bounds2 left = GlyphBounds();
  text->SetAlignment(TextAnchor::MiddleRight);
  const Bounds2 right = GlyphBounds();
  text->SetAlignment(TextAnchor::LowerCenter);
  const Bounds2 centre = GlyphBounds();
  EXPECT_NEAR(left.x0, 330.f, 3.f);
  // The few units of tolerance allow for the space a glyph has at its own sides.
  EXPECT_NEAR(right.x1, 630.f, 3.f);
  EXPECT_NEAR((centre.x0 + centre.x1) * 0.5f, 480.f, 2.f);
  // The three settings must stack from top to bottom: upper above middle, middle above lower.
  EXPECT_GT(left.y1, right.y1);
  EXPECT_GT(right.y0, centre.y0);
  EXPECT_NEAR(centre.y0, 170.f, 10.f) << "the last line sits at the bottom";
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  text->rectTransform()->SetSizeDelta({300, 60});
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextRange(10, 80);
  text->SetText("Play");
  Draw();
  // The size is chosen while the text is laid out, so it is read only after a Draw. Above 24 shows
  // that best fit also enlarges the text beyond its own size.
  const int shortSize = text->cachedFontSize();
  EXPECT_GT(shortSize, 24);
  EXPECT_LE(shortSize, 80);
  const Bounds2 b = GlyphBounds();
  EXPECT_LE(b.y1 - b.y0, 60.f);

  text->SetText("Play three more games to unlock the next booster");
  Draw();
  // The rect is the same but the text is longer, so the size has to drop, though never below the
  // range's 10.
  EXPECT_LT(text->cachedFontSize(), shortSize);
  EXPECT_GE(text->cachedFontSize(), 10);
}

// At 1x and 2x every glyph lands on whole pixels and shows its atlas texels one to one: sharp, not resampled.
TEST_F(TextTest, GlyphsArePixelExactAtOneAndTwoTimesScale) {
  text->SetText("Coins 1234567890");
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->rectTransform()->SetAnchoredPosition({0.3f, 0.7f});  // a fractional placement must not blur
  for (const int scale : {1, 2}) {
    Screen::SetSize(960 * scale, 540 * scale);
    const DrawList2D& list = Draw();
    ASSERT_FALSE(list.commands.empty());
    const Texture2D* atlas = list.commands.front().texture;
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(list.vertices.size() % 4, 0u);
    float tallest = 0.f;
    // Each quad is read by its bottom left vertex and the one two places on, its top right.
    for (std::size_t q = 0; q < list.vertices.size(); q += 4) {
      const Vertex2D& bl = list.vertices[q];
      const Vertex2D& tr = list.vertices[q + 2];
      EXPECT_FLOAT_EQ(bl.position.x, std::round(bl.position.x)) << "scale " << scale;
      EXPECT_FLOAT_EQ(bl.position.y, std::round(bl.position.y)) << "scale " << scale;
      // The texture coordinates times the atlas size give the texels covered. When that equals the
      // quad's size in pixels, nothing is stretched.
      const float texelsWide = (tr.uv.x - bl.uv.x) * static_cast<float>(atlas->width());
      const float texelsHigh = (tr.uv.y - bl.uv.y) * static_cast<float>(atlas->height());
      EXPECT_NEAR(tr.position.x - bl.position.x, texelsWide, 1e-3f) << "scale " << scale;
      EXPECT_NEAR(tr.position.y - bl.position.y, texelsHigh, 1e-3f) << "scale " << scale;
      tallest = std::max(tallest, tr.position.y - bl.position.y);
    }
    // Doubling the scale must double the glyphs, so the tallest has to pass 12 pixels at 1x and 24
    // at 2x.
    EXPECT_GT(tallest, 12.f * static_cast<float>(scale)) << "rasterized at the shown size";
  }
}

}  // namespace
}  // namespace engine
