// Clips are resampled to the output rate when they load: cubic through each frame's four neighbours, which wrap
// round the clip's ends so a loop's seam stays smooth.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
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

// A mono clip comes out as the same channel of a stereo clip would, to the bit, over short and long clips alike
// (the wrapping ends meet when a clip has only a few frames).
TEST(ResamplerTest, MonoMatchesTheSameChannelOfAStereoClip) {
  struct Case {
    int frames, fromRate, toRate;
  };
  for (const Case c : {Case{1, 22050, 48000}, Case{3, 22050, 48000}, Case{5, 44100, 48000}, Case{1000, 22050, 48000},
                       Case{1000, 96000, 48000}, Case{999, 48000, 44100}}) {
    SCOPED_TRACE(c.frames);
    std::vector<float> mono, stereo;
    for (int i = 0; i < c.frames; ++i) {
      const float v = std::sin(0.37f * static_cast<float>(i)) + 0.01f * static_cast<float>(i % 7);
      mono.push_back(v);
      stereo.push_back(v);
      stereo.push_back(-v);
    }
    const std::vector<float> one = engine::ResampleInterleaved(mono, 1, c.fromRate, c.toRate);
    const std::vector<float> two = engine::ResampleInterleaved(stereo, 2, c.fromRate, c.toRate);
    ASSERT_EQ(one.size() * 2, two.size());
    for (std::size_t j = 0; j < one.size(); ++j) {
      ASSERT_EQ(one[j], two[2 * j]) << "frame " << j;
      ASSERT_EQ(-one[j], two[2 * j + 1]) << "frame " << j;
    }
  }
}

// A clip keeps its source samples until something reads them: its length is the converted one from the start, and
// whichever read comes first (a voice's data, a copy of some frames) gets the converted samples.
TEST(ResamplerTest, AClipConvertsWhenFirstReadToTheSamplesOfAConversionAtLoad) {
  std::vector<float> stereo;
  for (int i = 0; i < 441; ++i) {
    stereo.push_back(std::sin(0.05f * static_cast<float>(i)));
    stereo.push_back(std::cos(0.03f * static_cast<float>(i)));
  }
  const std::vector<float> expected = engine::ResampleInterleaved(stereo, 2, 22050, 48000);
  for (const bool dataFirst : {true, false}) {
    SCOPED_TRACE(dataFirst ? "data first" : "frames first");
    const auto clip = engine::AudioClip::Create("tone", 2, 22050, stereo);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(static_cast<std::size_t>(clip->samples()) * 2, expected.size());
    EXPECT_FLOAT_EQ(clip->length(), 0.02f);
    std::vector<float> frames(6);
    if (dataFirst) {
      ASSERT_EQ(clip->data().size(), expected.size());
    }
    ASSERT_TRUE(clip->GetData(frames, 100));
    for (std::size_t k = 0; k < frames.size(); ++k) EXPECT_EQ(frames[k], expected[200 + k]);
    ASSERT_EQ(clip->data().size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) ASSERT_EQ(clip->data()[k], expected[k]) << "sample " << k;
  }
}

}  // namespace
