#pragma once
// The sound module's test bench component: a playlist, a source to play it on and the sound settings, wired in a
// test scene. Its source starts without a clip.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/audio/SoundSettings.h"
#include "framework/sound/SoundPlayerSO.h"

namespace crag {

class SoundModuleTest : public engine::Behaviour {
 public:
  SoundPlayerSO* soundPlayer = nullptr;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<SoundSettings> soundSettings;

  void Start() override {
    if (engine::AudioSource* source = audioSource.get()) source->SetClip(nullptr);
  }
};

}  // namespace crag
