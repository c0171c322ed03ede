#pragma once
// The master, music and effect volume settings behind mute and unmute buttons.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/audio/AudioSliderSetting.h"

namespace crag {

class SoundSettings : public engine::Behaviour {
 public:
  engine::Ref<AudioSliderSetting> _masterMixer;
  engine::Ref<AudioSliderSetting> _musicMixer;
  engine::Ref<AudioSliderSetting> _sfxMixer;

  void MuteAll();
  void UnmuteAll();
  void MuteMasterVolume();
  void MuteMusicVolume();
  void MuteSfxVolume();
  void UnmuteMasterVolume();
  void UnmuteMusicVolume();
  void UnmuteSfxVolume();
};

}  // namespace crag
