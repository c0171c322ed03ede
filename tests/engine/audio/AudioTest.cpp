/*
 * Sets up the scene for audio tests and measures what the mixer produces. The fixture points the
 * global asset root at a temporary folder for as long as it lives and then restores it. A test
 * builds a clip with Sine, hands it to MakeSource, and calls Render to have the audio system mix
 * into a stereo buffer, whose samples go through Left into Rms, Peak or ZeroCrossings.
 */
#include "tests/engine/audio/AudioTest.h"

#include <fstream>
#include <numbers>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"

namespace crag::testing {

std::vector<float> StereoBuffer::Left(int from) const {
  std::vector<float> out;
  for (int f = from; f < frames(); ++f) out.push_back(left(f));
  return out;
}

float Rms(std::span<const float> samples) {
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  // Empty input gives 0 instead of dividing zero by zero.
  return samples.empty() ? 0.f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float Peak(std::span<const float> samples) {
  float peak = 0.f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

int ZeroCrossings(std::span<const float> samples) {
  int crossings = 0;
  int sign = 0;
  for (float s : samples) {
    const int now = s > 0.f ? 1 : (s < 0.f ? -1 : 0);
    // Zeros leave the remembered sign alone, so 1, 0, -1 counts one crossing and 1, 0, 1 counts
    // none.
    if (now == 0) continue;
    if (sign != 0 && now != sign) ++crossings;
    sign = now;
  }
  return crossings;
}

std::vector<float> SineSamples(float hz, double seconds, float amplitude, int rate) {
  // Rounds instead of truncating, so a product that falls just below a whole number does not lose
  // a frame.
  const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    out[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate));
  }
  return out;
}

AudioTest::AudioTest() : previousRoot_(engine::AssetDatabase::AssetRoot()) {
  engine::AssetDatabase::SetAssetRoot(assets_.path());
  std::filesystem::create_directories(assets_.path() / "audio");
  std::filesystem::create_directories(assets_.path() / "sounds");
}

AudioTest::~AudioTest() { engine::AssetDatabase::SetAssetRoot(previousRoot_); }

std::shared_ptr<engine::AudioClip> AudioTest::Sine(float hz, double seconds, float amplitude) {
  const std::vector<float> samples = SineSamples(hz, seconds, amplitude, kRate);
  return engine::AudioClip::Create("sine", 1, kRate, samples);
}

engine::AudioSource* AudioTest::MakeSource(std::shared_ptr<engine::AudioClip> clip, bool loop) {
  engine::GameObject* go = world().CreateGameObject("Source");
  // The source is set up while its object is inactive, so it cannot start playing before
  // playOnAwake is off and the clip is in place.
  go->SetActive(false);
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(std::move(clip));
  source->SetLoop(loop);
  go->SetActive(true);
  return source;
}

StereoBuffer AudioTest::Render(int frames) {
  StereoBuffer buffer;
  buffer.samples.resize(static_cast<std::size_t>(frames) * 2);
  audio().RenderForTest(buffer.samples.data(), frames);
  return buffer;
}

void AudioTest::WriteMixer(const std::string& name, const std::string& json) {
  std::ofstream(assets_.path() / "audio" / (name + ".json")) << json;
}

}  // namespace crag::testing
