#include "engine/audio/AudioResampler.h"

#include <cmath>
#include <cstdint>

namespace engine {

std::vector<float> ResampleInterleaved(std::span<const float> interleaved, int channels, int fromRate, int toRate) {
  if (channels <= 0 || fromRate <= 0 || toRate <= 0) return {};
  const std::int64_t inFrames = static_cast<std::int64_t>(interleaved.size()) / channels;
  if (inFrames == 0) return {};
  if (fromRate == toRate) return {interleaved.begin(), interleaved.begin() + inFrames * channels};

  const auto outFrames = std::max<std::int64_t>(
      1, std::llround(static_cast<double>(inFrames) * static_cast<double>(toRate) / static_cast<double>(fromRate)));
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
  for (std::int64_t j = 0; j < outFrames; ++j) {
    const double position = static_cast<double>(j) * step;
    const auto i = static_cast<std::int64_t>(position);  // the floor: position is never negative
    const auto t = static_cast<float>(position - static_cast<double>(i));
    const bool inside = i >= 1 && i + 2 < inFrames;
    const std::int64_t frames[4] = {inside ? i - 1 : wrapped(i - 1), inside ? i : wrapped(i),
                                    inside ? i + 1 : wrapped(i + 1), inside ? i + 2 : wrapped(i + 2)};
    const float* f0 = in + frames[0] * channels;
    const float* f1 = in + frames[1] * channels;
    const float* f2 = in + frames[2] * channels;
    const float* f3 = in + frames[3] * channels;
    for (int c = 0; c < channels; ++c) {
      const float p0 = f0[c], p1 = f1[c], p2 = f2[c], p3 = f3[c];
      *write++ = p1 + 0.5f * t * (p2 - p0 + t * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3 + t * (3.f * (p1 - p2) + p3 - p0)));
    }
  }
  return out;
}

}  // namespace engine
