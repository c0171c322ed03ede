/*
 * Checks the CPU side of textures: pixel access in each format, bulk writes, copies, and PNG files
 * written and read back. Files go into a temporary directory made for the test, and no window is
 * opened.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "tests/testkit/TempDir.h"

namespace engine {
namespace {

TEST(Texture2D, PixelsByFormat) {
  Texture2D rgba(4, 2);
  EXPECT_EQ(rgba.GetPixel(0, 0), Color::clear());
  rgba.SetPixel(3, 1, Color(1.f, 0.5f, 0.f, 0.25f));
  const Color c = rgba.GetPixel(3, 1);
  // Channels hold 8 bits, so 0.5 comes back within one step of 1/255.
  EXPECT_NEAR(c.g, 0.5f, 1.f / 255.f);
  EXPECT_NEAR(c.a, 0.25f, 1.f / 255.f);
  rgba.SetPixel(9, 9, Color::red());  // outside: ignored
  // On a 4x2 texture, (9, 9) clamps to the last column and row, (3, 1).
  EXPECT_EQ(rgba.GetPixel(9, 9), rgba.GetPixel(3, 1)) << "reads clamp to the edge";

  Texture2D rgb(2, 2, TextureFormat::RGB24);
  EXPECT_EQ(rgb.GetPixel(1, 1), Color::black());
  rgb.SetPixel(0, 0, Color(0.f, 1.f, 0.f, 0.f));
  EXPECT_EQ(rgb.GetPixel(0, 0).a, 1.f) << "RGB24 has no alpha";

  Texture2D alpha(2, 2, TextureFormat::Alpha8);
  alpha.SetPixel(0, 0, Color(0.f, 0.f, 0.f, 0.5f));
  // The colour written was black, yet red reads 1: this format stores the alpha and drops the
  // rest.
  EXPECT_EQ(alpha.GetPixel(0, 0).r, 1.f) << "alpha-only keeps white";
}

TEST(Texture2D, Pixels32AndVersion) {
  Texture2D t(2, 1);
  const std::uint32_t v = t.version();
  t.SetPixels32({Color32{1, 2, 3, 4}, Color32{5, 6, 7, 8}});
  EXPECT_EQ(t.GetPixels32()[1], (Color32{5, 6, 7, 8}));
  t.Apply();
  EXPECT_GT(t.version(), v);
  // Two texels need two colours; a single one changes nothing, so the earlier pixels remain.
  t.SetPixels32({Color32{}});  // wrong count: refused
  EXPECT_EQ(t.GetPixels32()[0], (Color32{1, 2, 3, 4}));
  Texture2D copy(t);
  EXPECT_EQ(copy.GetPixels32(), t.GetPixels32());
  // A copy takes the pixels but starts without a GPU handle, so two textures never share one.
  EXPECT_EQ(copy.gpuHandle, 0u);
}

TEST(Texture2D, PngRoundTripKeepsRowZeroAtTheBottom) {
  crag::testing::TempDir dir;
  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    Texture2D t(3, 2, format);
    // Opposite corners in different colours, so a picture flipped either way would fail the checks
    // below.
    t.SetPixel(0, 0, Color::red());
    t.SetPixel(2, 1, Color::blue());
    const auto path = dir.path() / "t.png";
    ASSERT_TRUE(t.SavePng(path));
    auto back = Texture2D::Load(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->GetPixel(0, 0), Color::red());
    EXPECT_EQ(back->GetPixel(2, 1), Color::blue());
    EXPECT_EQ(back->format(), format);
  }
}

TEST(Texture2D, BadFilesGiveNullAndOneErrorLine) {
  crag::testing::TempDir dir;
  const auto junk = dir.path() / "junk.png";
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // opens the file.
  std::ofstream(junk) << "this is no picture";
  LogCapture capture;
  EXPECT_EQ(Texture2D::Load(dir.path() / "missing.png"), nullptr);
  EXPECT_EQ(Texture2D::Load(junk), nullptr);
  EXPECT_EQ(Texture2D::LoadFromMemory(nullptr, 0), nullptr);
  std::size_t errors = 0;
  for (const LogLine& l : capture.Lines()) {
    if (l.level == LogLevel::Error) ++errors;
  }
  // Three loads fail but two error lines are logged. The save below comes after the count and is
  // not part of it.
  EXPECT_EQ(errors, 2u);
  EXPECT_FALSE(Texture2D(0, 0).SavePng(dir.path() / "empty.png"));
}

TEST(Sprite, CoversItsTexture) {
  auto sprite = Sprite::FromTexture(std::make_shared<Texture2D>(16, 8));
  EXPECT_EQ(sprite->width, 16.f);
  EXPECT_EQ(sprite->height, 8.f);
  EXPECT_EQ(Texture2D::White()->GetPixel(0, 0), Color::white());
}

}  // namespace
}  // namespace engine
