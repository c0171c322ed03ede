/*
 * Covers hex parsing, conversion to and from 8-bit channels, and colour arithmetic, using small
 * tables and exact comparison except for the gamma round trip.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/math/Color32.h"

namespace engine {
namespace {

TEST(Color, FromHexParsesRgbAndRgba) {
  struct Case {
    std::string_view text;
    Color expected;
  };
  // Six digits mean an alpha of 1. The pair 80 is 128 and gives 128/255, slightly more than one
  // half.
  const Case cases[] = {
      {"#FF0000", Color::red()},
      {"#00ff0080", {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
      {"#FFFFFF", Color::white()},
      {"#000000FF", Color::black()},
      {"#00000000", Color::clear()},
      {"#1a2B3c", {26.0f / 255.0f, 43.0f / 255.0f, 60.0f / 255.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    const std::optional<Color> parsed = Color::FromHex(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
}

TEST(Color, FromHexRejectsMalformedText) {
  // Only six or eight hex digits after one # pass; spaces are not trimmed, and a sign is not taken
  // as part of a number.
  const std::string_view cases[] = {"",         "#",         "FF0000",      "#FF00",    "#GG0000", "#FF0000F",
                                    "#FF0000FF00", " #FF0000", "#FF0000 ",  "#FF 000",  "#-F0000", "##FF0000"};
  for (const std::string_view text : cases) {
    EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
  }
}

TEST(Color, Color32ConversionClampsAndRounds) {
  struct Case {
    Color color;
    Color32 expected;
  };
  // 0.5 * 255 = 127.5 rounds up to 128; 2 and -1 are clamped to 255 and 0.
  const Case cases[] = {
      {Color::white(), {255, 255, 255, 255}},
      {Color::clear(), {0, 0, 0, 0}},
      {{2.0f, -1.0f, 0.5f, 1.0f}, {255, 0, 128, 255}},
      {{0.2f, 0.4f, 0.6f, 0.8f}, {51, 102, 153, 204}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Color32(c.color), c.expected);
  }
  const Color32 packed{12, 200, 0, 255};
  EXPECT_EQ(Color32(packed.ToColor()), packed);
  // Red lands in the highest byte: 12 is 0C and 200 is C8.
  EXPECT_EQ(packed.ToRgba(), 0x0CC800FFu);
}

TEST(Color, LerpAndOperators) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
  // Addition does not clamp, and alpha is added as well: 1 + 1 = 2.
  EXPECT_EQ(Color::red() + Color::green(), Color(1.0f, 1.0f, 0.0f, 2.0f));
  EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color::cyan() * Color::magenta(), Color::blue());
  EXPECT_NE(Color::yellow(), Color(1.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_NEAR(Color::gray().linear().gamma().r, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
