/*
 * Turns raw samples and WAV data into shared clips and puts off rate conversion until the samples
 * are first read. Create, FromWav and LoadWavFile all end in the constructor that takes a source
 * rate, which keeps the samples as given but already works out the frame count at the output rate.
 * data() and GetData() go through Resampled(), which converts once and replaces the buffer. Load
 * instead passes the name to the AudioSystem of the current world.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/audio/AudioResampler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> interleaved)
    : AudioClip(std::move(name), channels, AudioSettings::kOutputSampleRate, std::move(interleaved)) {}

AudioClip::AudioClip(std::string name, int channels, int sourceRate, std::vector<float> interleaved)
    : Object(std::move(name)), channels_(channels == 2 ? 2 : 1), sourceRate_(sourceRate), samples_(std::move(interleaved)) {
  // The integer division drops an incomplete last frame: 5 stereo samples make 2 frames, and the
  // buffer is cut to 4 values.
  const auto sourceFrames = static_cast<std::int64_t>(samples_.size() / static_cast<std::size_t>(channels_));
  samples_.resize(static_cast<std::size_t>(sourceFrames) * static_cast<std::size_t>(channels_));
  // Counted ahead so that samples() and length() need no conversion. GetData checks offsets
  // against this number, so it has to agree with the length ResampleInterleaved produces.
  frames_ = static_cast<int>(ResampledFrames(sourceFrames, sourceRate_, AudioSettings::kOutputSampleRate));
}

const std::vector<float>& AudioClip::Resampled() const {
  if (sourceRate_ != AudioSettings::kOutputSampleRate) {
    samples_ = ResampleInterleaved(samples_, channels_, sourceRate_, AudioSettings::kOutputSampleRate);
    // Marks the conversion as done. From here on the buffer is not replaced again, so a span from
    // data() stays valid as long as the clip lives.
    sourceRate_ = AudioSettings::kOutputSampleRate;
  }
  return samples_;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::span<const float> interleaved) {
  if (channels != 1 && channels != 2) {
    Log::Error("Cannot create clip '{}': {} channels (1 or 2 are supported)", name, channels);
    return nullptr;
  }
  if (frequency < 1000 || frequency > 384000) {
    Log::Error("Cannot create clip '{}': unsupported sample rate {} Hz", name, frequency);
    return nullptr;
  }
  // Less than one whole frame counts as empty, so a single sample is refused for a stereo clip.
  if (interleaved.size() < static_cast<std::size_t>(channels)) {
    Log::Error("Cannot create clip '{}': no samples", name);
    return nullptr;
  }
  std::vector<float> clean(interleaved.begin(), interleaved.end());
  // A NaN or infinity becomes silence, because it would carry over into every sum it enters.
  for (float& v : clean) v = std::isfinite(v) ? v : 0.f;
  return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(clean));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
  std::optional<DecodedAudio> decoded = DecodeWav(bytes, name);
  if (!decoded) return nullptr;
  return std::make_shared<AudioClip>(std::move(name), decoded->channels, decoded->rate, std::move(decoded->samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadWavFile(const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) {
    if (!std::filesystem::exists(path)) Log::Error("Cannot load sound '{}': no such file", path.string());
    return nullptr;
  }
  std::optional<DecodedAudio> decoded = DecodeWav(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), path.string());
  if (!decoded) return nullptr;
  // The clip is named after the file without folder or extension: "sounds/door.wav" becomes
  // "door".
  return std::make_shared<AudioClip>(path.stem().string(), decoded->channels, decoded->rate,
                                     std::move(decoded->samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
  World* world = World::TryCurrent();
  if (world == nullptr) {
    Log::Error("Cannot load sound '{}': no engine world is running", name);
    return nullptr;
  }
  return world->System<AudioSystem>().LoadClip(name);
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  // Also refuses every offset of a clip with no frames, so the loop below never indexes an empty
  // buffer. A refused call leaves `out` untouched.
  if (offsetSamples < 0 || offsetSamples >= frames_) return false;
  const std::vector<float>& samples = Resampled();
  const std::size_t total = samples.size();
  std::size_t at = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
  // Fills all of `out`, going round as often as needed. In a stereo clip of 3 frames, offset 2
  // starts at value 4, reads 4 and 5, then goes on from 0.
  for (float& v : out) {
    v = samples[at];
    if (++at == total) at = 0;
  }
  return true;
}

}  // namespace engine
