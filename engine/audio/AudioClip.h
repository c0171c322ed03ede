#pragma once
// Sound data: interleaved float samples (mono or stereo) at the output rate. Clips are immutable once made and
// shared through std::shared_ptr; the mixer reads a clip only while a voice holds a reference to it, and that
// reference is always dropped on the main thread (see AudioSystem), so a clip is never freed under the mixer.
//
// Clips and their Object ids belong to the main thread: create, copy and release them there. A clip made from
// samples at another rate converts them the first time they are read (a voice's start reads them, on the main
// thread), so clips that are loaded but never played cost no conversion.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSettings.h"
#include "engine/core/Object.h"

namespace engine {

class AudioClip final : public Object {
 public:
  // `interleaved` holds frames of `channels` (1 or 2) samples at AudioSettings::kOutputSampleRate.
  AudioClip(std::string name, int channels, std::vector<float> interleaved);
  // `interleaved` at `sourceRate` (1 kHz..384 kHz), resampled to the output rate when first read.
  AudioClip(std::string name, int channels, int sourceRate, std::vector<float> interleaved);
  AudioClip(const AudioClip&) = delete;
  ~AudioClip() override = default;

  // Samples at any rate, resampled to the output rate. Null with an error line for no samples, a channel count
  // other than 1 or 2, or a rate outside 1 kHz..384 kHz.
  [[nodiscard]] static std::shared_ptr<AudioClip> Create(std::string name, int channels, int frequency,
                                                         std::span<const float> interleaved);
  // A WAV file's bytes; null with an error line when they cannot be decoded.
  [[nodiscard]] static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);
  [[nodiscard]] static std::shared_ptr<AudioClip> LoadWavFile(const std::filesystem::path& path);
  // assets/sounds/<name>.wav, through the current world's clip cache (loaded once, then shared). Null with one
  // error line for a missing or damaged file or a name that is not a plain file name.
  [[nodiscard]] static std::shared_ptr<AudioClip> Load(std::string_view name);

  [[nodiscard]] int channels() const { return channels_; }
  [[nodiscard]] static constexpr int frequency() { return AudioSettings::kOutputSampleRate; }
  // Frames (samples per channel).
  [[nodiscard]] int samples() const { return frames_; }
  [[nodiscard]] float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency()); }
  // Interleaved, samples() * channels() values.
  [[nodiscard]] std::span<const float> data() const { return Resampled(); }
  // Copies interleaved samples starting at frame `offsetSamples` (wrapping past the end, as a loop plays);
  // false when the offset is outside the clip.
  bool GetData(std::span<float> out, int offsetSamples) const;

 private:
  const std::vector<float>& Resampled() const;

  int channels_;
  int frames_;
  mutable int sourceRate_;               // the rate of samples_ until they are resampled
  mutable std::vector<float> samples_;
};

}  // namespace engine
