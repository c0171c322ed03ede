/*
 * Checks the pixel arithmetic of PedalPatch by itself, with textures in memory and no window or
 * game world. The cases sit on both sides of each limit: the colour threshold, the rounding of
 * block origins and the texture's edges.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "devtools/autoplayer/PedalPatch.h"
#include "engine/render/Texture2D.h"

namespace crag::devtools {
namespace {

TEST(PedalPatch, ADifferenceCountsOnlyAboveTheThresholdInAnyColourChannel) {
  struct Case {
    const char* name;
    engine::Color mean;
    bool pressed;
  };
  // The comparison is strict and ignores the sign: with a threshold of 0.015 a red of 0.515
  // doesn't count, while a green 0.05 below does. Alpha is left out.
  const engine::Color reference{0.5f, 0.25f, 0.125f, 1.f};
  const Case cases[] = {
      {"equal", reference, false},
      {"red exactly at the threshold", {0.515f, 0.25f, 0.125f, 1.f}, false},
      {"red just above", {0.5152f, 0.25f, 0.125f, 1.f}, true},
      {"green below by more", {0.5f, 0.2f, 0.125f, 1.f}, true},
      {"only blue, by 0.02", {0.5f, 0.25f, 0.145f, 1.f}, true},
      {"only alpha", {0.5f, 0.25f, 0.125f, 0.f}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PedalPatch::Differs(c.mean, reference, 0.015f), c.pressed) << c.name;
  }
}

TEST(PedalPatch, BlockOriginsRoundTheGasHalfToEvenAndCutTheBrakeTowardsZero) {
  EXPECT_EQ(PedalPatch::RoundHalfEven(12.5f), 12);
  EXPECT_EQ(PedalPatch::RoundHalfEven(13.5f), 14);
  EXPECT_EQ(PedalPatch::RoundHalfEven(-0.5f), 0);
  EXPECT_EQ(PedalPatch::Truncate(12.9f), 12);
  EXPECT_EQ(PedalPatch::Truncate(-0.9f), 0);
  // NaN and infinity have no integer value and 3e9 is above the int maximum of 2147483647, so the
  // result is empty.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e9f}) {
    EXPECT_FALSE(PedalPatch::RoundHalfEven(bad).has_value()) << bad;
    EXPECT_FALSE(PedalPatch::Truncate(bad).has_value()) << bad;
  }
}

TEST(PedalPatch, ABlockFitsOnlyWhollyInsideTheTexture) {
  // A block is 50 by 50 pixels, so the last origin that fits is 100 - 50 = 50 across and 60 - 50 =
  // 10 up.
  const engine::Texture2D texture(100, 60);
  EXPECT_TRUE(PedalPatch::Fits(texture, 0, 0));
  EXPECT_TRUE(PedalPatch::Fits(texture, 50, 10));
  EXPECT_FALSE(PedalPatch::Fits(texture, 51, 0));
  EXPECT_FALSE(PedalPatch::Fits(texture, 0, 11));
  EXPECT_FALSE(PedalPatch::Fits(texture, -1, 0));
}

TEST(PedalPatch, TheMeanIsOverTheBlockOnly) {
  engine::Texture2D texture(100, 60);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 100; ++x) texture.SetPixel(x, y, x < 50 ? engine::Color(1.f, 0.f, 0.f) : engine::Color(0.f, 0.f, 1.f));
  }
  const engine::Color left = PedalPatch::Mean(texture, 0, 5);
  EXPECT_FLOAT_EQ(left.r, 1.f);
  EXPECT_FLOAT_EQ(left.b, 0.f);
  // The block covers columns 25 to 74, 25 red and 25 blue, so both channels average 0.5.
  const engine::Color straddling = PedalPatch::Mean(texture, 25, 5);
  EXPECT_FLOAT_EQ(straddling.r, 0.5f);
  EXPECT_FLOAT_EQ(straddling.b, 0.5f);
}

}  // namespace
}  // namespace crag::devtools
