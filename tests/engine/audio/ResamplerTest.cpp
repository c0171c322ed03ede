// Clips are resampled to the output rate when they load: cubic through each frame's four neighbours, which wrap
// round the clip's ends so a loop's seam stays smooth.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioResampler.h"

namespace {

TEST(ResamplerTest, EachChannelFollowsItsOwnSignalAndTheEndsWrap) {
  // Left rises, right falls: the cubic reproduces a straight line exactly wherever all four neighbours lie on it.
  constexpr int kFrames = 300;
  std::vector<float> stereo;
  for (int i = 0; i < kFrames; ++i) {
    stereo.push_back(static_cast<float>(i) / kFrames);
    stereo.push_back(-2.f * static_cast<float>(i) / kFrames);
  }
  struct Case {
    int fromRate, toRate;
  };
  for (const Case c : {Case{22050, 48000}, Case{44100, 48000}, Case{96000, 48000}}) {
    SCOPED_TRACE(c.fromRate);
    const std::vector<float> out = engine::ResampleInterleaved(stereo, 2, c.fromRate, c.toRate);
    const auto outFrames = static_cast<int>(out.size() / 2);
    ASSERT_EQ(outFrames, static_cast<int>(std::lround(kFrames * static_cast<double>(c.toRate) / c.fromRate)));
    const double step = static_cast<double>(kFrames) / outFrames;
    EXPECT_EQ(out[0], stereo[0]);
    EXPECT_EQ(out[1], stereo[1]);
    for (int j = 0; j < outFrames; ++j) {
      const double position = j * step;
      if (position < 1.0 || position >= kFrames - 2) continue;  // a neighbour wraps to the other end
      EXPECT_NEAR(out[static_cast<std::size_t>(2 * j)], position / kFrames, 1e-5) << "frame " << j;
      EXPECT_NEAR(out[static_cast<std::size_t>(2 * j + 1)], -2.0 * position / kFrames, 2e-5) << "frame " << j;
    }
    // Between the last two frames the next neighbour is the first one: the curve leaves the line.
    for (int j = 0; j < outFrames; ++j) {
      const double position = j * step;
      if (position > kFrames - 2 && position < kFrames - 1 && position != std::floor(position)) {
        EXPECT_GT(std::fabs(out[static_cast<std::size_t>(2 * j)] - position / kFrames), 1e-3) << "frame " << j;
      }
    }
  }
}

}  // namespace
