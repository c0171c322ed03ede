#pragma once
// Sample-rate conversion for clips as they load. The signal is treated as periodic (indices wrap), so a looping
// clip stays seamless after conversion; for one-shots the wrap touches only the first and last two samples,
// which sounds start and end near silence anyway.

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Interleaved frames at `fromRate` -> interleaved frames at `toRate`, Catmull-Rom interpolated. The result has
// round(frames * toRate / fromRate) frames (at least one), so a loop keeps its length to within one sample.
[[nodiscard]] std::vector<float> ResampleInterleaved(std::span<const float> interleaved, int channels, int fromRate,
                                                     int toRate);
// The frames ResampleInterleaved makes of `inFrames` frames (0 for none).
[[nodiscard]] std::int64_t ResampledFrames(std::int64_t inFrames, int fromRate, int toRate);

}  // namespace engine
