#pragma once
// One playable sound: a single clip, or an intro, a looping middle and an ending. It plays on an audio source the
// caller lends it, routed to the "Master" group of the caller's mixer, and can stop at once, fade out, or stop and
// play its ending. Playlists (SoundPlayerSO) are its only callers; each hands in its own SoundPlayback, so the
// same sound may play in two playlists at once.
//
// Designer data (assets/config/<name>.json), clips by file name under assets/sounds/:
//   { "_hasMultipleParts": true, "_introAudioClip": "music_run_intro", "_loopingAudioClip": "music_run_loop",
//     "_endingAudioClip": "music_run_ending", "_volume": 0.8, "_probability": 1 }
// A clip name that is empty or null means no clip.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/asset/ScriptableObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Json.h"
#include "engine/routine/Routine.h"
#include "framework/sound/SoundPlayback.h"

namespace crag {

class SoundDataSO : public engine::ScriptableObject {
 public:
  // Weights above this are cut, so a playlist's sum of weights stays far inside int.
  static constexpr int kMaxWeight = 1'000'000;

  SoundDataSO() = default;
  SoundDataSO(const SoundDataSO&) = default;
  ~SoundDataSO() override = default;

  // ---- designer fields ----
  bool _hasMultipleParts = false;
  std::shared_ptr<engine::AudioClip> _audioClip;
  std::shared_ptr<engine::AudioClip> _introAudioClip;
  std::shared_ptr<engine::AudioClip> _loopingAudioClip;
  std::shared_ptr<engine::AudioClip> _endingAudioClip;
  float _volume = 1.f;       // source volume at every clip start
  float _probability = 1.f;  // weight in a playlist's weighted pick, as int(_probability * 10)

  // int(_probability * 10), truncated toward zero; 0 for a negative or non-number probability.
  [[nodiscard]] int Weight() const;

  // Refused (ends at once) while `state` is already playing. After a stop it starts one frame later. A looping
  // request ends as soon as its looping part starts; the sound plays on until stopped.
  engine::Routine Play(SoundPlayback& state, engine::AudioSource* audioSource, engine::AudioMixer* audioMixer,
                       bool loop);
  void Stop(SoundPlayback& state) const;
  // Stops, then plays the ending part where the sound has parts and an ending.
  engine::Routine StopWithEnding(SoundPlayback& state) const;
  // Linear fade of the source volume to 0 over `fadeTime` seconds of game time (it halts at time scale 0), then a
  // stop with the volume put back. 0 or less stops at once. On an idle state it only marks the stop: the source
  // the last play used may be lent to someone else by now.
  engine::Routine FadeOut(SoundPlayback& state, float fadeTime) const;

  [[nodiscard]] static bool IsSourcePlaying(const SoundPlayback& state);

 private:
  engine::Routine PlaySingle(SoundPlayback& state, std::uint32_t token);
  engine::Routine PlayParts(SoundPlayback& state, std::uint32_t token);
  // Resumes once the source stops playing or the play is overtaken.
  [[nodiscard]] static engine::WaitWhile WhilePlaying(const SoundPlayback& state, std::uint32_t token);
  void StartClip(const SoundPlayback& state, const std::shared_ptr<engine::AudioClip>& clip, bool loop) const;
  void RouteToMaster(const SoundPlayback& state);
  static void EndStopped(SoundPlayback& state);

  bool warnedRouting = false;
  bool warnedNoClip = false;
};

// Missing fields keep their defaults; clips load through the current world (AudioClip::Load).
void from_json(const engine::Json& json, SoundDataSO& sound);

}  // namespace crag
