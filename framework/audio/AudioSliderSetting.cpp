/*
 * Carries a volume from slider to mixer and settings store, and back again. A slider move is
 * converted to dB, cut to silence near the bottom, set on the mixer and then stored. Loading runs
 * the other way, from the store to slider and mixer, while mute and unmute touch the mixer alone,
 * so the stored level survives a mute.
 */
#include "framework/audio/AudioSliderSetting.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/audio/AudioController.h"
#include "framework/saveload/SaveLoadController.h"

namespace crag {

AudioSliderSetting::AudioSliderSetting(const AudioSliderSetting& other)
    : Behaviour(other), _slider(other._slider), _mixer(other._mixer), _key(other._key) {}

void AudioSliderSetting::SetMixerVolume(float dB) const {
  engine::AudioMixer* mixer = _mixer.get();
  if (mixer == nullptr) return;
  if (!mixer->SetFloat(AudioController::VolumeParameter, dB)) {
    engine::Log::Warning("Mixer '{}' exposes no \"Volume\"; the volume slider on '{}' has no effect", mixer->name(),
                         gameObject()->name());
  }
}

void AudioSliderSetting::SetVolume(float v) { ApplyVolume(SliderToLevel(v)); }

void AudioSliderSetting::ApplyVolume(float dB) {
  // Slider 0.05 gives -28.5 dB and becomes -80, while 0.5 gives -15 dB and passes unchanged.
  // Storing exactly -80 matters, since LevelToSlider compares for equality to show 0.
  if (dB < kCutOff) dB = kSilence;
  SetMixerVolume(dB);
  if (_key.empty()) {
    engine::Log::Warning("Volume slider on '{}' has no settings key; its level is not kept", gameObject()->name());
    return;
  }
  SaveLoadController::SetFloat(_key, dB);
}

void AudioSliderSetting::LoadVolume() {
  const float level = SaveLoadController::GetFloat(_key, 0.f);
  if (engine::Slider* slider = _slider.get()) slider->SetValue(LevelToSlider(level));
  // Set directly as well, so the level also reaches the mixer when no slider is assigned.
  SetMixerVolume(level);
}

void AudioSliderSetting::MuteMixer() { SetMixerVolume(kSilence); }

void AudioSliderSetting::UnmuteMixer() { SetMixerVolume(SaveLoadController::GetFloat(_key, 0.f)); }

void AudioSliderSetting::OnEnable() {
  engine::Slider* slider = _slider.get();
  if (slider == nullptr) return;
  // OnDisable must remove the listener from the slider it was added to, even if _slider has been
  // reassigned since.
  listenedSlider = slider;
  listener = slider->onValueChanged.AddListener([this](float v) { SetVolume(v); });
}

void AudioSliderSetting::Start() {
  if (_slider) LoadVolume();
}

void AudioSliderSetting::OnDisable() {
  if (engine::Slider* slider = listenedSlider.get()) slider->onValueChanged.RemoveListener(listener);
  listenedSlider = nullptr;
  listener = 0;
}

}  // namespace crag
