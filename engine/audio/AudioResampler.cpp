#include "engine/audio/AudioResampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

std::int64_t ResampledFrames(std::int64_t inFrames, int fromRate, int toRate) {
  if (inFrames <= 0 || fromRate <= 0 || toRate <= 0) return 0;
  if (fromRate == toRate) return inFrames;
  return std::max<std::int64_t>(
      1, std::llround(static_cast<double>(inFrames) * static_cast<double>(toRate) / static_cast<double>(fromRate)));
}

std::vector<float> ResampleInterleaved(std::span<const float> interleaved, int channels, int fromRate, int toRate) {
  if (channels <= 0 || fromRate <= 0 || toRate <= 0) return {};
  const std::int64_t inFrames = static_cast<std::int64_t>(interleaved.size()) / channels;
  if (inFrames == 0) return {};
  if (fromRate == toRate) return {interleaved.begin(), interleaved.begin() + inFrames * channels};

  const std::int64_t outFrames = ResampledFrames(inFrames, fromRate, toRate);
  // The exact ratio of the two lengths (not of the two rates), so the last output frame lands one step before
  // the first input frame comes round again.
  const double step = static_cast<double>(inFrames) / static_cast<double>(outFrames);
  std::vector<float> out(static_cast<std::size_t>(outFrames * channels));
  // The four neighbours wrap round the clip's ends (a loop's seam); only the first and last frames need it.
  const auto wrapped = [&](std::int64_t frame) {
    frame %= inFrames;
    return frame < 0 ? frame + inFrames : frame;
  };
  const float* in = interleaved.data();
  float* write = out.data();
  const auto frameAt = [&](std::int64_t j, std::int64_t& i) {
    const double position = static_cast<double>(j) * step;
    i = static_cast<std::int64_t>(position);  // the floor: position is never negative
    return static_cast<float>(position - static_cast<double>(i));
  };
  const auto cubic = [](float p0, float p1, float p2, float p3, float t) {
    return p1 + 0.5f * t * (p2 - p0 + t * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3 + t * (3.f * (p1 - p2) + p3 - p0)));
  };
  std::int64_t j = 0;
  const auto edgeFrame = [&] {
    std::int64_t i = 0;
    const float t = frameAt(j, i);
    const float* f0 = in + wrapped(i - 1) * channels;
    const float* f1 = in + wrapped(i) * channels;
    const float* f2 = in + wrapped(i + 1) * channels;
    const float* f3 = in + wrapped(i + 2) * channels;
    for (int c = 0; c < channels; ++c) *write++ = cubic(f0[c], f1[c], f2[c], f3[c], t);
  };
  // The frames that wrap come first (i < 1) and last (i + 2 >= inFrames); position only grows with j.
  for (; j < outFrames && static_cast<std::int64_t>(static_cast<double>(j) * step) < 1; ++j) edgeFrame();
  std::int64_t insideEnd = outFrames;
  while (insideEnd > j && static_cast<std::int64_t>(static_cast<double>(insideEnd - 1) * step) + 2 >= inFrames) {
    --insideEnd;
  }
  if (channels == 1) {
    for (; j < insideEnd; ++j) {
      std::int64_t i = 0;
      const float t = frameAt(j, i);
      const float* f = in + i - 1;
      *write++ = cubic(f[0], f[1], f[2], f[3], t);
    }
  } else {
    for (; j < insideEnd; ++j) {
      std::int64_t i = 0;
      const float t = frameAt(j, i);
      const float* f0 = in + (i - 1) * channels;
      for (int c = 0; c < channels; ++c) {
        *write++ = cubic(f0[c], f0[c + channels], f0[c + 2 * channels], f0[c + 3 * channels], t);
      }
    }
  }
  for (; j < outFrames; ++j) edgeFrame();
  return out;
}

}  // namespace engine
