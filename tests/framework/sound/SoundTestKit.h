#pragma once
// Shared by the sound and audio tests: clips of a constant level make the mix readable. A short render of the
// headless mixer then says which clip is audible and how loud (level x source volume x group gains).

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "framework/sound/SoundDataSO.h"
#include "framework/sound/SoundPlayerSO.h"
#include "tests/testkit/EngineTest.h"

namespace crag::testing {

inline std::shared_ptr<engine::AudioClip> LevelClip(const std::string& name, float level, float seconds) {
  const auto frames = static_cast<std::size_t>(seconds * engine::AudioSettings::kOutputSampleRate);
  std::vector<float> samples(frames, level);
  return engine::AudioClip::Create(name, 1, engine::AudioSettings::kOutputSampleRate, samples);
}

// Mean of the left channel over a short render. The render moves every voice on by `frames`, a small fraction of
// the 800 frames a 60 Hz game frame mixes, so clip timings shift only slightly.
inline float Listen(int frames = 64) {
  std::vector<float> out(static_cast<std::size_t>(frames) * engine::AudioSettings::kOutputChannels);
  engine::AudioSystem::Current()->RenderForTest(out.data(), frames);
  double sum = 0.0;
  for (int i = 0; i < frames; ++i) sum += out[static_cast<std::size_t>(i) * engine::AudioSettings::kOutputChannels];
  return static_cast<float>(sum / frames);
}

// Root mean square over both channels: how loud real (zero-mean) sound is.
inline float ListenRms(int frames = 2048) {
  std::vector<float> out(static_cast<std::size_t>(frames) * engine::AudioSettings::kOutputChannels);
  engine::AudioSystem::Current()->RenderForTest(out.data(), frames);
  double sum = 0.0;
  for (const float v : out) sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(out.size())));
}

// Rounded to two decimals, so levels compare as exact keys.
inline float Rounded(float level) { return std::round(level * 100.f) / 100.f; }

// Successive distinct values, e.g. the clips a source played in order.
template <class T>
std::vector<T> Distinct(const std::vector<T>& values) {
  std::vector<T> out;
  for (const T& v : values) {
    if (out.empty() || !(out.back() == v)) out.push_back(v);
  }
  return out;
}

class RoutineHost : public engine::Behaviour {};

class SoundTest : public EngineTest {
 protected:
  SoundTest() { BuildScene(); }

  // Also after RestartWorld: the objects and mixers of the old world are gone.
  void BuildScene() {
    host = world().CreateGameObject("host")->AddComponent<RoutineHost>();
    source = NewSource("source");
    mixer = engine::AudioMixer::Load("SfxMixer");
  }

  engine::AudioSource* NewSource(const std::string& name) {
    engine::GameObject* go = world().CreateGameObject(name);
    go->SetActive(false);
    auto* made = go->AddComponent<engine::AudioSource>();
    made->SetPlayOnAwake(false);
    go->SetActive(true);
    return made;
  }

  // A registered sound asset; `intro`/`loop`/`ending` levels of 0 leave that part out.
  SoundDataSO* SingleSound(const std::string& name, float level, float seconds, float probability = 1.f) {
    auto sound = std::make_unique<SoundDataSO>();
    sound->_audioClip = LevelClip(name, level, seconds);
    sound->_probability = probability;
    return engine::AssetDatabase::AddConfig(name, std::move(sound));
  }
  SoundDataSO* PartsSound(const std::string& name, float intro, float loop, float ending, float seconds) {
    auto sound = std::make_unique<SoundDataSO>();
    sound->_hasMultipleParts = true;
    if (intro > 0.f) sound->_introAudioClip = LevelClip(name + "_intro", intro, seconds);
    if (loop > 0.f) sound->_loopingAudioClip = LevelClip(name + "_loop", loop, seconds);
    if (ending > 0.f) sound->_endingAudioClip = LevelClip(name + "_ending", ending, seconds);
    return engine::AssetDatabase::AddConfig(name, std::move(sound));
  }
  SoundPlayerSO* Player(const std::string& name, SoundPlayType type, bool loop, std::vector<SoundDataSO*> sounds,
                        engine::AudioMixer* playerMixer = nullptr) {
    auto player = std::make_unique<SoundPlayerSO>();
    player->_playType = type;
    player->_loop = loop;
    player->_sounds = std::move(sounds);
    engine::AudioMixer* used = playerMixer ? playerMixer : mixer;
    player->_audioMixer = used;
    player->audioMixerName = used->name();  // found again in a restarted world
    return engine::AssetDatabase::AddConfig(name, std::move(player));
  }

  // Runs frames until `done` holds, at most `maxFrames`; false when it never did.
  template <class Pred>
  bool RunUntil(Pred done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
    return done();
  }

  // Runs `frames` frames and returns the rounded level heard after each one.
  std::vector<float> LevelsOver(int frames) {
    std::vector<float> levels;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      levels.push_back(Rounded(Listen()));
    }
    return levels;
  }

  RoutineHost* host = nullptr;
  engine::AudioSource* source = nullptr;
  engine::AudioMixer* mixer = nullptr;
};

}  // namespace crag::testing
