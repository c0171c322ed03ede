/*
 * Plays effects on pooled audio sources and music on one fixed source. PlaySfx lends a source to a
 * sound player and records the pair; LateUpdate returns the source once the player has stopped or
 * moved elsewhere. Music changes run as a routine that stops the old track and then starts
 * whatever `_currentMusic` names by that time. Sound players are shared assets that can outlive
 * this controller, so OnDisable stops those still playing on its sources and resets the music
 * state.
 */
#include "framework/audio/AudioController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/saveload/SaveLoadController.h"

namespace crag {

using engine::Routine;

// Takes over the settings only. The pool, the lent sources and the music state belong to one
// controller and are not copied.
AudioController::AudioController(const AudioController& other)
    : Behaviour(other),
      _musicAudioSource(other._musicAudioSource),
      _baseSfxSource(other._baseSfxSource),
      _audioConfig(other._audioConfig),
      musicMixer(other.musicMixer),
      sfxMixer(other.sfxMixer),
      musicVolumeKey(other.musicVolumeKey),
      sfxVolumeKey(other.sfxVolumeKey) {}

AudioController* AudioController::Instance() {
  // Searches the scene again whenever the remembered controller is gone. The result can still be
  // null, so callers have to check it.
  if (AudioController* found = instance.get()) return found;
  instance = engine::FindObjectOfType<AudioController>();
  return instance.get();
}

void AudioController::Awake() {
  _sfxSourcePool = AudioSourcePool(_baseSfxSource.get(), transform(), true, AudioSourcePool::kDefaultCapacity,
                                   AudioSourcePool::kMaxSize);
  _activeSfxPlayers.reserve(AudioSourcePool::kMaxSize);
}

void AudioController::OnEnable() {
  if (_audioConfig != nullptr) _audioConfig->data.Register();
  LoadVolume();
}

void AudioController::OnDisable() {
  if (_audioConfig != nullptr) _audioConfig->data.Unregister();
  // The routines die with this controller; leave the shared player assets idle rather than "playing" forever.
  for (ActiveSfx& active : _activeSfxPlayers) {
    // A player that has since moved to another source is playing for someone else and must not be
    // stopped here.
    if (active.player->audioSource() == active.source.get()) active.player->Stop();
    StopRecordedRoutines(active.player);
    if (engine::AudioSource* source = active.source.get()) _sfxSourcePool.Release(source);
  }
  _activeSfxPlayers.clear();
  _activeSfxPlayersCount = 0;
  StopMusicImmediate();
}

void AudioController::LoadVolume() {
  const auto apply = [](engine::AudioMixer* mixer, const std::string& key) {
    if (mixer == nullptr) return;
    if (!mixer->SetFloat(VolumeParameter, SaveLoadController::GetFloat(key, 0.f))) {
      engine::Log::Warning("Mixer '{}' exposes no \"Volume\"; its stored level is not applied", mixer->name());
    }
  };
  apply(musicMixer.get(), musicVolumeKey);
  apply(sfxMixer.get(), sfxVolumeKey);
}

AudioController::ActiveSfx* AudioController::FindActive(const SoundPlayerSO* player) {
  for (ActiveSfx& active : _activeSfxPlayers) {
    if (active.player == player) return &active;
  }
  return nullptr;
}

engine::AudioSource* AudioController::LentSource(const SoundPlayerSO* player) const {
  for (const ActiveSfx& active : _activeSfxPlayers) {
    if (active.player == player) return active.source.get();
  }
  return nullptr;
}

// Stops every routine started for this player. The emptied list stays in the map and is filled
// again by the next PlaySfx.
void AudioController::StopRecordedRoutines(SoundPlayerSO* player) {
  const auto it = _sfxRoutines.find(player);
  if (it == _sfxRoutines.end()) return;
  for (engine::RoutineHandle& handle : it->second) StopRoutine(handle);
  it->second.clear();
}

// Plays an effect with at most one pooled source per player: a player already in the list restarts
// on its source, a new one borrows from the pool. A player that is playing without being in the
// list belongs to other code and is left alone.
void AudioController::PlaySfx(SoundPlayerSO* player) {
  if (player == nullptr) return;
  engine::AudioSource* source = nullptr;
  if (ActiveSfx* active = FindActive(player)) {
    // Restart on the source it holds: also when it was stopped from outside earlier in this frame and is not yet
    // given back, so it never takes a second source.
    player->Stop();
    StopRecordedRoutines(player);
    source = active->source.get();
    if (source == nullptr) {
      // The recorded source no longer exists. Dropping the entry first keeps the player from being
      // listed twice when it gets a new source below.
      std::erase_if(_activeSfxPlayers, [player](const ActiveSfx& a) { return a.player == player; });
    }
  } else if (player->isPlaying()) {
    engine::Log::Warning("Sound player '{}' is already playing outside the effect pool; effect not played",
                         player->name());
    return;
  }
  if (source == nullptr) {
    source = _sfxSourcePool.Get();
    // With no source available from the pool the effect is skipped, and nothing has been recorded
    // that would need undoing.
    if (source == nullptr) return;
    _activeSfxPlayers.push_back({player, source});
  }
  std::vector<engine::RoutineHandle>& routines = _sfxRoutines[player];
  routines.push_back(StartRoutine(player->Play(source)));
}

void AudioController::ReleaseFinishedSfx() {
  // Runs backwards so that erasing is harmless to the loop: removing entry 1 of 3 moves entry 2
  // down, and that one was already visited.
  for (std::size_t i = _activeSfxPlayers.size(); i-- > 0;) {
    ActiveSfx& active = _activeSfxPlayers[i];
    engine::AudioSource* lent = active.source.get();
    if (lent == nullptr && active.player->audioSource() == nullptr) {
      active.player->Stop();  // its source was destroyed under it; a looping effect would stay "playing" forever
    }
    // Playing alone is not enough: a player restarted elsewhere still reports playing, but no
    // longer uses the source lent to it.
    const bool finished = lent == nullptr || !active.player->isPlaying() || active.player->audioSource() != lent;
    if (!finished) continue;
    // Stopped before the source goes back, so no old routine keeps working on a source that the
    // pool may lend to another player.
    StopRecordedRoutines(active.player);
    if (lent != nullptr) _sfxSourcePool.Release(lent);
    _activeSfxPlayers.erase(_activeSfxPlayers.begin() + static_cast<std::ptrdiff_t>(i));
  }
  _activeSfxPlayersCount = static_cast<int>(_activeSfxPlayers.size());
}

void AudioController::LateUpdate() { ReleaseFinishedSfx(); }

void AudioController::StartCurrentMusic() {
  if (_currentMusic == nullptr) return;
  engine::AudioSource* source = _musicAudioSource.get();
  if (source == nullptr) {
    engine::Log::Warning("Audio controller has no music source; '{}' does not play", _currentMusic->name());
    return;
  }
  StartRoutine(_currentMusic->Play(source));
}

// Starts at once when no music is playing, otherwise fades or ends the old track first. During a
// stop already under way it only swaps the track to start afterwards, so of several calls the last
// one wins.
void AudioController::PlayMusic(SoundPlayerSO* music, float fadeTime) {
  if (music == nullptr) return;
  if (_isStoppingMusic) {
    _currentMusic = music;
    playMusicAfterStop = true;
    return;
  }
  if (_currentMusic == nullptr || !_currentMusic->isPlaying()) {
    _currentMusic = music;
    StartCurrentMusic();
    return;
  }
  SoundPlayerSO* previous = _currentMusic;
  // Current before the fade starts: a stop that ends at once (no fade, no ending) starts this track right away.
  _currentMusic = music;
  musicStopRoutine = StartRoutine(CrossFadeMusicRoutine(previous, fadeTime));
}

Routine AudioController::CrossFadeMusicRoutine(SoundPlayerSO* previous, float fadeTime) {
  // Set before the wait, because the stop may finish without suspending and reads the flag at its
  // end.
  playMusicAfterStop = true;
  co_await StopMusicRoutine(previous, fadeTime);
}

// Ends the given track, with its own ending when `fadeTime` is zero or less and with a fade
// otherwise. `fadingMusic` records it meanwhile, because `_currentMusic` may already name the next
// track.
Routine AudioController::StopMusicRoutine(SoundPlayerSO* previous, float fadeTime) {
  _isStoppingMusic = true;
  fadingMusic = previous;
  if (fadeTime <= 0.f) {
    co_await previous->StopWithEnding();
  } else {
    co_await previous->FadeOut(fadeTime);
  }
  fadingMusic = nullptr;
  _isStoppingMusic = false;
  if (playMusicAfterStop) {
    // Cleared before the start, so a later plain StopMusic does not bring the music back.
    playMusicAfterStop = false;
    StartCurrentMusic();
  }
}

void AudioController::StopMusic(float fadeTime) {
  if (_isStoppingMusic || _currentMusic == nullptr || !_currentMusic->isPlaying()) return;
  musicStopRoutine = StartRoutine(StopMusicRoutine(_currentMusic, fadeTime));
}

void AudioController::StopMusicImmediate() {
  // A routine that is cut off never reaches its own last lines, so the state it would have reset
  // is reset here. Otherwise `_isStoppingMusic` would stay true and PlayMusic would wait for a
  // stop that never ends.
  if (_isStoppingMusic) {
    StopRoutine(musicStopRoutine);
    if (fadingMusic != nullptr) fadingMusic->Stop();
    fadingMusic = nullptr;
    _isStoppingMusic = false;
    playMusicAfterStop = false;
  }
  // Covers music that was not in the middle of a stop, and a current track that differs from the
  // fading one.
  if (_currentMusic != nullptr && _currentMusic->isPlaying()) _currentMusic->Stop();
}

}  // namespace crag
