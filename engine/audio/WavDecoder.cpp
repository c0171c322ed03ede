/*
 * Turns the bytes of a WAV file into interleaved float samples of one or two channels. DecodeWav
 * lets SDL parse the file and checks channel count, sample rate and length before ToFloat converts
 * anything, so a clip refused by those checks costs no float buffer. Each refusal logs one error
 * line and returns nullopt. The sample rate is passed on unchanged.
 */
#include "engine/audio/WavDecoder.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <SDL.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kMinSourceRate = 1000;
constexpr int kMaxSourceRate = 384000;

// Built byte by byte, so it works at unaligned addresses and on hosts of either byte order.
std::uint32_t ReadLE32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// SDL hands every loaded WAV back as one of these four formats (24-bit arrives as S32, the codecs as S16).
bool ToFloat(const std::uint8_t* data, std::size_t bytes, SDL_AudioFormat format, std::vector<float>& out) {
  // A format of less than 8 bits gives width 0 and is refused before the division below. That
  // division also drops a trailing partial sample.
  const int width = SDL_AUDIO_BITSIZE(format) / 8;
  if (width == 0) return false;
  const std::size_t count = bytes / static_cast<std::size_t>(width);
  out.resize(count);
  switch (format) {
    case AUDIO_U8:
      // Unsigned 8-bit audio rests at 128: 0 becomes -1, 128 becomes 0 and 255 becomes 0.9921875.
      for (std::size_t i = 0; i < count; ++i) out[i] = (static_cast<float>(data[i]) - 128.f) / 128.f;
      return true;
    case AUDIO_S16LSB:
      for (std::size_t i = 0; i < count; ++i) {
        // Going through uint16_t and then int16_t turns the top bit into the sign: bytes 00 80
        // make 0x8000, which is -32768 and so -1.0.
        const auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(data[i * 2] | (data[i * 2 + 1] << 8)));
        out[i] = static_cast<float>(v) / 32768.f;
      }
      return true;
    case AUDIO_S32LSB:
      for (std::size_t i = 0; i < count; ++i) {
        const auto v = static_cast<std::int32_t>(ReadLE32(data + i * 4));
        // A double holds every 32-bit integer exactly, so the only rounding is the final narrowing
        // to float. The largest positive value rounds up to exactly 1.0.
        out[i] = static_cast<float>(static_cast<double>(v) / 2147483648.0);
      }
      return true;
    case AUDIO_F32LSB:
      for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t bits = ReadLE32(data + i * 4);
        float v;
        std::memcpy(&v, &bits, 4);
        // A NaN or infinity would spread into any sum it enters, so it is replaced here, one
        // sample at a time.
        out[i] = std::isfinite(v) ? v : 0.f;
      }
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<DecodedAudio> DecodeWav(std::span<const std::uint8_t> bytes, std::string_view what) {
  if (bytes.empty()) {
    Log::Error("Cannot load sound '{}': the file is empty", what);
    return std::nullopt;
  }
  // SDL takes the size as an int, so a larger one would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Log::Error("Cannot load sound '{}': the file is too large", what);
    return std::nullopt;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) {
    Log::Error("Cannot load sound '{}': {}", what, SDL_GetError());
    return std::nullopt;
  }
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // With freesrc set, SDL closes the stream on success and on failure alike, so no path here
  // closes it.
  if (SDL_LoadWAV_RW(stream, /*freesrc=*/1, &spec, &buffer, &length) == nullptr) {
    Log::Error("Cannot load sound '{}': {}", what, SDL_GetError());
    return std::nullopt;
  }
  // Releases SDL's buffer on every return below, and also if a vector allocation throws.
  struct Free {
    Uint8* p;
    ~Free() { SDL_FreeWAV(p); }
  } freeBuffer{buffer};

  const int channels = spec.channels;
  if (channels < 1) {
    Log::Error("Cannot load sound '{}': it has no channels", what);
    return std::nullopt;
  }
  if (spec.freq < kMinSourceRate || spec.freq > kMaxSourceRate) {
    Log::Error("Cannot load sound '{}': unsupported sample rate {} Hz", what, spec.freq);
    return std::nullopt;
  }
  // One frame is one sample for each channel: 16-bit stereo takes 4 bytes, so 4003 bytes make 1000
  // frames and the last 3 are ignored.
  const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * channels;
  const std::size_t frames = frameBytes == 0 ? 0 : length / frameBytes;
  if (frames == 0) {
    Log::Error("Cannot load sound '{}': it holds no samples", what);
    return std::nullopt;
  }
  // The limit scales with the rate: at 48000 Hz, 600 s allows 28,800,000 frames, and exactly that
  // many still passes.
  if (frames > static_cast<std::size_t>(kMaxClipSeconds) * static_cast<std::size_t>(spec.freq)) {
    Log::Error("Cannot load sound '{}': longer than {} s", what, kMaxClipSeconds);
    return std::nullopt;
  }
  std::vector<float> all;
  if (!ToFloat(buffer, frames * frameBytes, spec.format, all)) {
    Log::Error("Cannot load sound '{}': unsupported sample format 0x{:x}", what, spec.format);
    return std::nullopt;
  }

  DecodedAudio decoded;
  decoded.channels = channels == 1 ? 1 : 2;
  std::vector<float> kept;
  if (channels > 2) {
    Log::Warning("Sound '{}' has {} channels; playing the first two", what, channels);
    kept.resize(frames * 2);
    // The source stride is the full channel count, the target stride 2: with 6 channels, frame 2
    // reads all[12] and all[13] into kept[4] and kept[5].
    for (std::size_t f = 0; f < frames; ++f) {
      kept[f * 2] = all[f * static_cast<std::size_t>(channels)];
      kept[f * 2 + 1] = all[f * static_cast<std::size_t>(channels) + 1];
    }
  } else {
    kept = std::move(all);
  }
  decoded.rate = spec.freq;
  decoded.samples = std::move(kept);
  return decoded;
}

}  // namespace engine
