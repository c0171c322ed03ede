#pragma once
// Fixture for audio tests: the world mixes on the main thread (virtual clock), so a test renders the mix into a
// buffer and measures it. Mixer assets are written into a temporary asset folder.

#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

// Interleaved stereo as the mixer writes it.
struct StereoBuffer {
  std::vector<float> samples;
  [[nodiscard]] int frames() const { return static_cast<int>(samples.size() / 2); }
  [[nodiscard]] float left(int frame) const { return samples[static_cast<std::size_t>(frame) * 2]; }
  [[nodiscard]] float right(int frame) const { return samples[static_cast<std::size_t>(frame) * 2 + 1]; }
  [[nodiscard]] std::vector<float> Left(int from = 0) const;
};

[[nodiscard]] float Rms(std::span<const float> samples);
[[nodiscard]] float Peak(std::span<const float> samples);
// Sign changes from negative to non-negative and back, ignoring exact zeros.
[[nodiscard]] int ZeroCrossings(std::span<const float> samples);

// `seconds` of a sine at `hz`, amplitude `amplitude`, sampled at `rate`.
[[nodiscard]] std::vector<float> SineSamples(float hz, double seconds, float amplitude, int rate);

class AudioTest : public EngineTest {
 protected:
  static constexpr int kRate = engine::AudioSettings::kOutputSampleRate;

  AudioTest();
  ~AudioTest() override;

  engine::AudioSystem& audio() { return world().System<engine::AudioSystem>(); }
  // A mono clip at the output rate, so frames map one to one.
  std::shared_ptr<engine::AudioClip> Sine(float hz, double seconds, float amplitude = 1.f);
  // An active source with playOnAwake off.
  engine::AudioSource* MakeSource(std::shared_ptr<engine::AudioClip> clip, bool loop = false);
  StereoBuffer Render(int frames);
  StereoBuffer RenderSeconds(double seconds) { return Render(static_cast<int>(std::lround(seconds * kRate))); }

  // Writes assets/audio/<name>.json into the test's asset folder.
  void WriteMixer(const std::string& name, const std::string& json);
  [[nodiscard]] const std::filesystem::path& assetDir() const { return assets_.path(); }

 private:
  TempDir assets_;
  std::filesystem::path previousRoot_;
};

}  // namespace crag::testing
