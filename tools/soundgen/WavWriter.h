#pragma once
// Encodes a buffer as a mono 16-bit PCM WAV file at kRate.

#include <cstdint>
#include <vector>

#include "tools/soundgen/Dsp.h"

namespace soundgen {

[[nodiscard]] std::vector<std::uint8_t> EncodeWav16(const Buffer& samples);

}  // namespace soundgen
