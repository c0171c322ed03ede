#pragma once
// A scene with an audio controller wired the way the game's content wires it: a music source under it, an
// effect source template, the music and effect mixers from assets/audio and the audio debug options.

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "framework/audio/AudioConfigSO.h"
#include "framework/audio/AudioController.h"
#include "tests/framework/sound/SoundTestKit.h"

namespace crag::testing {

class AudioControllerTest : public SoundTest {
 protected:
  AudioControllerTest() { BuildControllerScene(); }

  void BuildControllerScene() {
    musicMixer = engine::AudioMixer::Load("MusicMixer");
    controller = MakeController();
  }
  // "A new process": a fresh world on the same data dir, with the scene built again. Assets belong to the world
  // that loaded them, so they are made again too.
  void Relaunch() {
    RestartWorld();
    audioConfig = nullptr;
    BuildScene();
    BuildControllerScene();
  }

  AudioController* MakeController(bool enable = true) {
    engine::GameObject* sfxTemplate = world().CreateTemplate("SfxSource");
    sfxTemplate->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);

    engine::GameObject* go = world().CreateGameObject("AudioController");
    go->SetActive(false);
    auto* made = go->AddComponent<AudioController>();
    engine::GameObject* musicGo = world().CreateGameObject("Music", go->transform());
    auto* musicSource = musicGo->AddComponent<engine::AudioSource>();
    musicSource->SetPlayOnAwake(false);
    made->_musicAudioSource = musicSource;
    made->_baseSfxSource = sfxTemplate;
    if (audioConfig == nullptr) {
      audioConfig = engine::AssetDatabase::AddConfig("audio_config", std::make_unique<AudioConfigSO>());
    }
    made->_audioConfig = audioConfig;
    made->musicMixer = musicMixer;
    made->sfxMixer = mixer;
    if (enable) go->SetActive(true);
    return made;
  }

  SoundPlayerSO* Music(const std::string& name, float level) {
    return Player(name, SoundPlayType::Single, true, {SingleSound(name + "_track", level, 0.5f)}, musicMixer);
  }
  SoundPlayerSO* Effect(const std::string& name, float level, float seconds) {
    return Player(name, SoundPlayType::Single, false, {SingleSound(name + "_clip", level, seconds)}, mixer);
  }

  engine::AudioSource* musicSource() const { return controller->_musicAudioSource.get(); }

  engine::AudioMixer* musicMixer = nullptr;
  AudioController* controller = nullptr;
  AudioConfigSO* audioConfig = nullptr;
};

}  // namespace crag::testing
