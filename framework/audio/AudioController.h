#pragma once
// The scene's one player of music and effects.
//
// Music plays on one dedicated source; switching tracks fades the old one out and then starts the track that is
// current when the fade ends, so the latest request wins. Effects borrow a pooled source per playing sound player
// (a player never plays twice at once: playing it again restarts it on the source it holds) and give it back in
// the late phase of the frame in which they finish. When enabled, the controller sets the music and effect
// mixers to the levels stored by the volume sliders.
//
// Beyond the plain design:
//  - a track requested while a plain StopMusic fade runs starts when that fade ends (it was silently dropped);
//  - StopMusicImmediate also ends a running fade or cross-fade, and what it would have started;
//  - the controller tracks which pooled source it lent to each player and gives exactly that one back, once: a
//    player stopped from outside and played again in the same frame keeps its source, and a player that moved
//    on to another source (the music source) frees its pooled one;
//  - a player already playing somewhere else (as music) is not taken over as an effect;
//  - when the controller is disabled it stops what it plays, so the shared player assets are idle for the next
//    scene's controller.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/audio/AudioConfigSO.h"
#include "framework/audio/AudioSourcePool.h"
#include "framework/sound/SoundPlayerSO.h"

namespace crag {

class AudioController : public engine::Behaviour {
 public:
  static constexpr std::string_view MusicAudioMixerVolume = "MusicAudioMixerVolume";
  static constexpr std::string_view SfxAudioMixerVolume = "SfxAudioMixerVolume";
  static constexpr std::string_view VolumeParameter = "Volume";

  AudioController() = default;
  // Designer fields only: a copy makes its own pool and plays nothing.
  AudioController(const AudioController& other);
  ~AudioController() override = default;

  // The first live controller found, kept until it is destroyed; null when the scene has none.
  [[nodiscard]] static AudioController* Instance();

  // ---- designer fields ----
  engine::Ref<engine::AudioSource> _musicAudioSource;
  engine::Ref<engine::GameObject> _baseSfxSource;  // template holding an AudioSource
  AudioConfigSO* _audioConfig = nullptr;
  engine::Ref<engine::AudioMixer> musicMixer;
  engine::Ref<engine::AudioMixer> sfxMixer;
  std::string musicVolumeKey{MusicAudioMixerVolume};
  std::string sfxVolumeKey{SfxAudioMixerVolume};

  void PlaySfx(SoundPlayerSO* player);
  void PlayMusic(SoundPlayerSO* music, float fadeTime);
  void StopMusic(float fadeTime);
  void StopMusicImmediate();
  // Sets both mixers' "Volume" to the stored levels (default 0 dB).
  void LoadVolume();

  [[nodiscard]] SoundPlayerSO* currentMusic() const { return _currentMusic; }
  [[nodiscard]] bool isStoppingMusic() const { return _isStoppingMusic; }
  [[nodiscard]] int activeSfxPlayersCount() const { return _activeSfxPlayersCount; }
  [[nodiscard]] const AudioSourcePool& sfxSourcePool() const { return _sfxSourcePool; }
  // The pooled source lent to `player`; null when it holds none.
  [[nodiscard]] engine::AudioSource* LentSource(const SoundPlayerSO* player) const;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct ActiveSfx {
    SoundPlayerSO* player = nullptr;
    engine::Ref<engine::AudioSource> source;  // the pooled source this controller lent it
  };

  engine::Routine CrossFadeMusicRoutine(SoundPlayerSO* previous, float fadeTime);
  engine::Routine StopMusicRoutine(SoundPlayerSO* previous, float fadeTime);
  void StartCurrentMusic();
  void ReleaseFinishedSfx();
  void StopRecordedRoutines(SoundPlayerSO* player);
  [[nodiscard]] ActiveSfx* FindActive(const SoundPlayerSO* player);

  static inline engine::Ref<AudioController> instance;

  SoundPlayerSO* _currentMusic = nullptr;
  bool _isStoppingMusic = false;
  SoundPlayerSO* fadingMusic = nullptr;   // the track a stop routine is fading out
  bool playMusicAfterStop = false;        // start _currentMusic when the running stop ends
  engine::RoutineHandle musicStopRoutine;
  AudioSourcePool _sfxSourcePool;
  std::unordered_map<SoundPlayerSO*, std::vector<engine::RoutineHandle>> _sfxRoutines;
  std::vector<ActiveSfx> _activeSfxPlayers;
  int _activeSfxPlayersCount = 0;
};

}  // namespace crag
