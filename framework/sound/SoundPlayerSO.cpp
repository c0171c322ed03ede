/*
 * Runs a playlist as coroutines. Play claims the player, takes a token from `generation` and hands
 * over to one of three walkers, which await their sounds and write state back only while that
 * token is current. Stop and StopWithEnding change `generation`, so a waiting walker leaves when
 * it resumes. FadeOut keeps `generation` and relies on the walker seeing `_requestedStop`.
 */
#include "framework/sound/SoundPlayerSO.h"

#include "engine/asset/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/math/Hash.h"
#include "engine/time/Time.h"

namespace crag {

using engine::Routine;

namespace {

// The seed depends on the name alone; no clock or address enters it. The cast keeps bytes above
// 127 from being sign-extended where char is signed.
std::uint64_t SeedFromName(const std::string& name) {
  std::uint64_t seed = engine::HashSeed;
  for (const char c : name) seed = engine::HashCombine(seed, static_cast<unsigned char>(c));
  return seed;
}

}  // namespace

void SoundPlayerSO::OnEnable() {
  _audioSource = nullptr;
  _isPlaying = false;
  _requestedLoop = false;
  _currentSoundData = nullptr;
  _soundStates.clear();
  RecomputeWeightedSum();
  _random.Seed(SeedFromName(name()));
}

// Must run again after a change to `_sounds` or to a weight: PickWeightedSound draws below this
// sum, and a stale one would skew its picks.
void SoundPlayerSO::RecomputeWeightedSum() {
  weightedSum = 0;
  for (const SoundDataSO* sound : _sounds) weightedSum += sound->Weight();
}

const SoundPlayback* SoundPlayerSO::PlaybackOf(const SoundDataSO& sound) const {
  const auto it = _soundStates.find(&sound);
  return it == _soundStates.end() ? nullptr : &it->second;
}

// Loads on first use and keeps the reference. Once that reference yields null, the next call loads
// again by name.
engine::AudioMixer* SoundPlayerSO::audioMixer() {
  if (engine::AudioMixer* mixer = _audioMixer.get()) return mixer;
  if (audioMixerName.empty()) return nullptr;
  _audioMixer = engine::AudioMixer::Load(audioMixerName);
  return _audioMixer.get();
}

SoundDataSO* SoundPlayerSO::PickWeightedSound() {
  if (_sounds.empty()) return nullptr;
  // Random::Range(0, 0) is 0, so an all-zero list falls through to the first sound.
  int r = _random.Range(0, weightedSum);
  // Walks the weights until the draw is used up. With weights 10 and 5 the draw is 0 to 14; a 12
  // becomes 2 after the first sound and -3 after the second, which is returned. A weight of 0
  // cannot turn `r` negative, so that sound is passed over.
  for (SoundDataSO* sound : _sounds) {
    r -= sound->Weight();
    if (r < 0) return sound;
  }
  return _sounds.front();
}

Routine SoundPlayerSO::Play(engine::AudioSource* audioSource) { return Play(audioSource, _playType, _loop); }

Routine SoundPlayerSO::Play(engine::AudioSource* audioSource, SoundPlayType playType, bool loop) {
  if (_isPlaying) co_return;
  _isPlaying = true;
  const std::uint32_t token = ++generation;
  _requestedLoop = loop;
  _audioSource = audioSource;
  if (_requestedStop) {
    co_await engine::NextFrame{};
    // A Stop, or a Stop and a new Play, may have come during the wait; the newer request then owns
    // the state and this one must not start a walker.
    if (generation != token) co_return;
  }
  // The list walkers test this flag after each sound, so one left over from the last stop would
  // end the new play after its first sound.
  _requestedStop = false;
  engine::AudioMixer* mixer = audioMixer();
  switch (static_cast<std::int32_t>(playType)) {
    case 1:
      co_await PlayOrdered(audioSource, mixer, token);
      break;
    case 0:
      co_await PlaySingle(audioSource, mixer, token);
      break;
    default:
      co_await PlayShuffled(audioSource, mixer, token);
      break;
  }
}

Routine SoundPlayerSO::PlaySingle(engine::AudioSource* source, engine::AudioMixer* mixer, std::uint32_t token) {
  SoundDataSO* sound = PickWeightedSound();
  if (sound == nullptr) {
    engine::Log::Warning("Sound player '{}' has no sounds to play", name());
    _isPlaying = false;
    co_return;
  }
  _currentSoundData = sound;
  // References into an unordered_map survive the insertion of other sounds, so `state` holds
  // across the wait unless the map is cleared.
  SoundPlayback& state = StateOf(*sound);
  co_await sound->Play(state, source, mixer, _requestedLoop);
  if (generation != token) co_return;
  // A looping sound returns from Play as soon as its loop runs and is still marked as playing, so
  // the player stays busy until a stop. A sound that has ended frees it.
  _isPlaying = state._isPlaying;
}

Routine SoundPlayerSO::PlayOrdered(engine::AudioSource* source, engine::AudioMixer* mixer, std::uint32_t token) {
  std::size_t i = 0;
  while (true) {
    if (i >= _sounds.size()) {
      _isPlaying = false;
      co_return;
    }
    SoundDataSO* sound = _sounds[i];
    _currentSoundData = sound;
    const int startedAt = engine::Time::frameCount();
    // Loop is false because the list does the looping: a looping sound would return at once and
    // the walk would move on while it still played.
    co_await sound->Play(StateOf(*sound), source, mixer, false);
    if (generation != token) co_return;
    // A fade leaves `generation` alone, so the token check above passes and this flag is what ends
    // the list.
    if (_requestedStop) {
      _isPlaying = false;
      co_return;
    }
    // With three sounds a looping list goes 0, 1, 2, 0; otherwise `i` reaches 3 and the test at
    // the top ends the play.
    i = _requestedLoop ? (i + 1) % _sounds.size() : i + 1;
    // A looping list of sounds that end at once (no clips) would otherwise spin forever inside one frame.
    if (_requestedLoop && engine::Time::frameCount() == startedAt) {
      co_await engine::NextFrame{};
      if (generation != token) co_return;
    }
  }
}

// Draws from a bag without putting back, so each list entry plays once before a looping list
// refills it. The last sound of one round may also open the next.
Routine SoundPlayerSO::PlayShuffled(engine::AudioSource* source, engine::AudioMixer* mixer, std::uint32_t token) {
  _randomSounds.assign(_sounds.begin(), _sounds.end());
  while (true) {
    if (_randomSounds.empty()) {
      _isPlaying = false;
      co_return;
    }
    const int index = _random.Range(0, static_cast<int>(_randomSounds.size()));
    SoundDataSO* sound = _randomSounds[static_cast<std::size_t>(index)];
    _randomSounds.erase(_randomSounds.begin() + index);
    _currentSoundData = sound;
    const int startedAt = engine::Time::frameCount();
    co_await sound->Play(StateOf(*sound), source, mixer, false);
    if (generation != token) co_return;
    if (_requestedStop) {
      _isPlaying = false;
      co_return;
    }
    if (_requestedLoop && _randomSounds.empty()) _randomSounds.assign(_sounds.begin(), _sounds.end());
    if (_requestedLoop && engine::Time::frameCount() == startedAt) {
      co_await engine::NextFrame{};
      if (generation != token) co_return;
    }
  }
}

// The new generation makes the waiting walker leave without touching the state, and
// `_requestedStop` makes the next Play wait a frame.
void SoundPlayerSO::Stop() {
  if (!_isPlaying) return;
  _requestedStop = true;
  ++generation;
  if (_currentSoundData != nullptr) _currentSoundData->Stop(StateOf(*_currentSoundData));
  _isPlaying = false;
}

// `_isPlaying` stays true while the ending plays, so a Play in that time is refused. A Stop in
// that time changes `generation`, and this routine then leaves the flag alone.
Routine SoundPlayerSO::StopWithEnding() {
  if (!_isPlaying) co_return;
  _requestedStop = true;
  const std::uint32_t token = ++generation;
  if (_currentSoundData != nullptr) co_await _currentSoundData->StopWithEnding(StateOf(*_currentSoundData));
  if (generation != token) co_return;
  _isPlaying = false;
}

Routine SoundPlayerSO::FadeOut(float fadeTime) {
  _requestedStop = true;
  if (_currentSoundData == nullptr) {
    _isPlaying = false;
    co_return;
  }
  // The play routine keeps waiting on the fading sound and sees the stop when the fade ends it.
  const std::uint32_t token = generation;
  // When a second fade begins, the first finds a different id after its wait and leaves the flag
  // to the newer one.
  const std::uint32_t fade = ++fadeId;
  co_await _currentSoundData->FadeOut(StateOf(*_currentSoundData), fadeTime);
  if (generation != token || fadeId != fade) co_return;
  _isPlaying = false;
}

void from_json(const engine::Json& json, SoundPlayerSO& player) {
  if (json.contains("_playType")) json.at("_playType").get_to(player._playType);
  if (json.contains("_audioMixer")) {
    const engine::Json& mixer = json.at("_audioMixer");
    player.audioMixerName = mixer.is_null() ? std::string() : mixer.get<std::string>();
    // Drops the mixer loaded under the earlier name, so that audioMixer() loads the new one.
    player._audioMixer = nullptr;
  }
  if (json.contains("_loop")) json.at("_loop").get_to(player._loop);
  if (json.contains("_sounds")) {
    player._sounds.clear();
    for (const engine::Json& entry : json.at("_sounds")) {
      const std::string soundName = entry.get<std::string>();
      player._sounds.push_back(engine::AssetDatabase::LoadConfig<SoundDataSO>(soundName));
    }
  }
}

}  // namespace crag
