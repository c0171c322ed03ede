#pragma once
// Plays one sound player as an effect through the audio controller: from UI bindings (PlaySound, StopSound) and,
// when asked, each time the object is enabled.

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "framework/sound/SoundPlayerSO.h"

namespace crag {

class AudioBehaviourPlayer : public engine::Behaviour {
 public:
  SoundPlayerSO* _soundPlayer = nullptr;
  bool _playDuringOnEnable = false;

  void PlaySound();
  // Stops with the ending part. The stop runs as this component's routine; if the component is disabled before
  // the ending is over, the player is stopped at once so it never stays "playing" with no routine behind it.
  void StopSound();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine StopWithEndingRoutine();
  bool stopping = false;  // set while the stop routine runs; still set if the routine was cut off
};

}  // namespace crag
