#pragma once
// Binds one slider (0..1) to one mixer's exposed "Volume" in dB and keeps the level in the settings store under
// its key, so it survives a restart. The audio controller applies the same stored levels when it starts.
//
// Slider to level: 30 v - 30 dB (1 is 0 dB, 0 is -30 dB), and anything below -27 dB is silence (-80 dB). Level to
// slider: (L + 30) / 30, and -80 dB shows as 0. The setting listens to its slider while it is enabled; the slider
// needs no binding of its own. On start it shows the stored level, which stores it once more through the slider's
// callback, like a move by the player.

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIEvent.h"

namespace crag {

class AudioSliderSetting : public engine::Behaviour {
 public:
  static constexpr float kSilence = -80.f;   // dB
  static constexpr float kRange = 30.f;      // dB between slider 0 and 1
  static constexpr float kCutOff = -27.f;    // dB; strictly below is silence

  AudioSliderSetting() = default;
  // A copy listens to its own slider once enabled.
  AudioSliderSetting(const AudioSliderSetting& other);
  ~AudioSliderSetting() override = default;

  engine::Ref<engine::Slider> _slider;
  engine::Ref<engine::AudioMixer> _mixer;
  std::string _key;

  [[nodiscard]] static float SliderToLevel(float value) { return kRange * value - kRange; }
  [[nodiscard]] static float LevelToSlider(float level) { return level == kSilence ? 0.f : (level + kRange) / kRange; }

  // The slider's callback.
  void SetVolume(float v);
  void ApplyVolume(float dB);
  void LoadVolume();
  // Silences the mixer without storing anything (the pause menu).
  void MuteMixer();
  // Back to the stored level, default 0 dB.
  void UnmuteMixer();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void SetMixerVolume(float dB) const;

  engine::Ref<engine::Slider> listenedSlider;
  engine::ListenerId listener = 0;
};

}  // namespace crag
