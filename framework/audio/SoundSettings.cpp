/*
 * Passes mute and unmute requests to the master, music and effect volume settings, singly or
 * together, and keeps no mute state of its own.
 */
#include "framework/audio/SoundSettings.h"

namespace crag {

namespace {

// A setting that is unassigned or destroyed is skipped, so MuteAll still reaches the others.
void Mute(const engine::Ref<AudioSliderSetting>& setting) {
  if (AudioSliderSetting* s = setting.get()) s->MuteMixer();
}
void Unmute(const engine::Ref<AudioSliderSetting>& setting) {
  if (AudioSliderSetting* s = setting.get()) s->UnmuteMixer();
}

}  // namespace

void SoundSettings::MuteAll() {
  MuteMasterVolume();
  MuteMusicVolume();
  MuteSfxVolume();
}

// Each setting returns to its own stored level, not to a level remembered at mute time.
void SoundSettings::UnmuteAll() {
  UnmuteMasterVolume();
  UnmuteMusicVolume();
  UnmuteSfxVolume();
}

void SoundSettings::MuteMasterVolume() { Mute(_masterMixer); }
void SoundSettings::MuteMusicVolume() { Mute(_musicMixer); }
void SoundSettings::MuteSfxVolume() { Mute(_sfxMixer); }
void SoundSettings::UnmuteMasterVolume() { Unmute(_masterMixer); }
void SoundSettings::UnmuteMusicVolume() { Unmute(_musicMixer); }
void SoundSettings::UnmuteSfxVolume() { Unmute(_sfxMixer); }

}  // namespace crag
