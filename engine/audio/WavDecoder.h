#pragma once
// WAV decoding for clips: SDL's hardened RIFF reader (PCM 8/16/24/32-bit, IEEE float, A-law, mu-law and ADPCM,
// including WAVE_FORMAT_EXTENSIBLE) followed by our own conversion to float; the clip converts to the output rate.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedAudio {
  int channels = 0;            // 1 or 2
  int rate = 0;                // the file's sample rate, Hz
  std::vector<float> samples;  // interleaved, at `rate`
};

// Longest clip accepted, so a damaged header cannot make us allocate gigabytes.
inline constexpr int kMaxClipSeconds = 600;

// `what` names the input in error lines (a file path, a clip name). Bad input: one error line and nullopt. More
// than two channels keep the first two (with one warning line); non-finite float samples become silence.
[[nodiscard]] std::optional<DecodedAudio> DecodeWav(std::span<const std::uint8_t> bytes, std::string_view what);

}  // namespace engine
