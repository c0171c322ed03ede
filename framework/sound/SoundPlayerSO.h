#pragma once
// A playlist over sounds: one weighted random choice, all in order, or all shuffled, with a loop flag and the
// mixer its sounds are routed to. Every music track and effect of the game plays through one of these. Its play
// state lives on the asset, so one playlist plays at most once at a time (the audio controller relies on that);
// the state of each sound it plays is kept here too (SoundPlayback), per playlist.
//
// Designer data (assets/config/<name>.json):
//   { "_playType": "AllShuffle", "_audioMixer": "SfxMixer", "_loop": false,
//     "_sounds": ["sfx_coin_1", "sfx_coin_2"] }
// `_sounds` names SoundDataSO assets; `_audioMixer` names a mixer under assets/audio/ (resolved in each world).
// `weightedSum` is computed whenever the asset is loaded, so it always matches the sounds' weights.
//
// Every play, stop and fade takes a new generation: a routine that was stopped or overtaken by a newer play
// (a Stop() and a Play() in the same frame, as the fuel tank and the boosters do) ends without touching the
// state, so two routines never drive one source.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/asset/ScriptableObject.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/io/Json.h"
#include "engine/math/Random.h"
#include "engine/routine/Routine.h"
#include "framework/sound/SoundDataSO.h"
#include "framework/sound/SoundPlayType.h"
#include "framework/sound/SoundPlayback.h"

namespace crag {

class SoundPlayerSO : public engine::ScriptableObject {
 public:
  SoundPlayerSO() = default;
  SoundPlayerSO(const SoundPlayerSO&) = default;
  ~SoundPlayerSO() override = default;

  // ---- designer fields ----
  SoundPlayType _playType = SoundPlayType::Single;
  std::string audioMixerName;  // what `_audioMixer` is loaded from in each world
  engine::Ref<engine::AudioMixer> _audioMixer;
  bool _loop = false;
  std::vector<SoundDataSO*> _sounds;
  int weightedSum = 0;

  // Resets the run-time state, computes `weightedSum` and seeds the shuffle and pick from the asset's name.
  void OnEnable() override;

  engine::Routine Play(engine::AudioSource* audioSource);
  // Refused (ends at once, nothing changes) while the playlist plays. After a stop it starts one frame later.
  engine::Routine Play(engine::AudioSource* audioSource, SoundPlayType playType, bool loop);
  void Stop();
  engine::Routine StopWithEnding();
  engine::Routine FadeOut(float fadeTime);

  // A weighted draw over `_sounds`: weight int(probability * 10) each; the first sound when no sound is drawn
  // (all weights 0). Null only for an empty list.
  [[nodiscard]] SoundDataSO* PickWeightedSound();
  void RecomputeWeightedSum();
  void SetRandomSeed(std::uint64_t seed) { _random.Seed(seed); }

  [[nodiscard]] bool isPlaying() const { return _isPlaying; }
  [[nodiscard]] engine::AudioSource* audioSource() const { return _audioSource.get(); }
  [[nodiscard]] SoundDataSO* currentSoundData() const { return _currentSoundData; }
  // This playlist's state of `sound`; null when it never played it.
  [[nodiscard]] const SoundPlayback* PlaybackOf(const SoundDataSO& sound) const;
  // `_audioMixer`, loaded by name in the current world when it is not set.
  [[nodiscard]] engine::AudioMixer* audioMixer();

 private:
  engine::Routine PlaySingle(engine::AudioSource* source, engine::AudioMixer* mixer, std::uint32_t token);
  engine::Routine PlayOrdered(engine::AudioSource* source, engine::AudioMixer* mixer, std::uint32_t token);
  engine::Routine PlayShuffled(engine::AudioSource* source, engine::AudioMixer* mixer, std::uint32_t token);
  [[nodiscard]] SoundPlayback& StateOf(const SoundDataSO& sound) { return _soundStates[&sound]; }

  // ---- run-time state ----
  std::vector<SoundDataSO*> _randomSounds;  // the shuffle bag
  bool _isPlaying = false;
  bool _requestedLoop = false;
  bool _requestedStop = false;
  engine::Ref<engine::AudioSource> _audioSource;
  SoundDataSO* _currentSoundData = nullptr;
  std::unordered_map<const SoundDataSO*, SoundPlayback> _soundStates;
  engine::Random _random{0};
  std::uint32_t generation = 0;
  std::uint32_t fadeId = 0;
};

// Missing fields keep their defaults; each name in "_sounds" loads that SoundDataSO asset.
void from_json(const engine::Json& json, SoundPlayerSO& player);

}  // namespace crag
