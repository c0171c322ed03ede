/*
 * Plays, stops and fades one sound on behalf of callers that each pass in a SoundPlayback, which
 * holds the state of their play. Play hands over to PlaySingle or PlayParts, which start clips on
 * the source and wait for them to end. Each new play and each stop raises the generation in that
 * state. A routine remembers the number it started with and, after a wait, leaves without touching
 * the state if it has moved on. The routines hold the state by reference, so it must outlive them.
 */
#include "framework/sound/SoundDataSO.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace crag {

using engine::Routine;

// Scales the probability by ten and drops the fraction: 0.25 gives 2, and 0.05 gives 0. The upper
// bound is tested before the cast, because converting a float that does not fit an int is
// undefined.
int SoundDataSO::Weight() const {
  const float scaled = _probability * 10.f;
  if (!(scaled > 0.f)) return 0;  // also NaN
  if (scaled >= static_cast<float>(kMaxWeight)) return kMaxWeight;
  return static_cast<int>(scaled);
}

bool SoundDataSO::IsSourcePlaying(const SoundPlayback& state) {
  const engine::AudioSource* source = state._audioSource.get();
  return source != nullptr && source->isPlaying();
}

// The wait ends when the source falls silent or when the generation moves on. Callers must compare
// the token afterwards to tell the two apart.
engine::WaitWhile SoundDataSO::WhilePlaying(const SoundPlayback& state, std::uint32_t token) {
  return engine::WaitWhile{[&state, token] { return state.generation == token && IsSourcePlaying(state); }};
}

// Without a source this does nothing, and the WhilePlaying that follows ends at once, so the play
// runs through to its end instead of hanging.
void SoundDataSO::StartClip(const SoundPlayback& state, const std::shared_ptr<engine::AudioClip>& clip,
                            bool loop) const {
  engine::AudioSource* source = state._audioSource.get();
  if (source == nullptr) return;
  source->SetClip(clip);
  source->SetLoop(loop);
  source->SetVolume(_volume);
  source->Play();
}

void SoundDataSO::RouteToMaster(const SoundPlayback& state) {
  engine::AudioSource* source = state._audioSource.get();
  if (source == nullptr) return;
  engine::AudioMixer* mixer = state._audioMixer.get();
  if (mixer != nullptr) {
    const std::vector<engine::AudioMixerGroup*> groups = mixer->FindMatchingGroups("Master");
    if (!groups.empty()) {
      source->SetOutputAudioMixerGroup(groups.front());
      return;
    }
  }
  // The source keeps the output it had; say so once per sound rather than on every play.
  if (!warnedRouting) {
    warnedRouting = true;
    if (mixer == nullptr) {
      engine::Log::Warning("Sound '{}' was played without a mixer; it bypasses the volume settings", name());
    } else {
      engine::Log::Warning("Mixer '{}' has no group \"Master\"; sound '{}' keeps its source's output", mixer->name(),
                           name());
    }
  }
}

// Raising the generation makes every routine waiting on the old number give up. Call this after
// the source has been stopped: it undoes a fade's volume change, which would be heard on a source
// still playing.
void SoundDataSO::EndStopped(SoundPlayback& state) {
  state._isPlaying = false;
  state._requestedStop = true;
  ++state.generation;
  if (state.fading) {
    if (engine::AudioSource* source = state._audioSource.get()) source->SetVolume(state.fadeStartVolume);
    state.fading = false;
  }
}

// A request made while this state is playing is dropped, not queued. After a stop, the new play
// waits one frame before it starts.
Routine SoundDataSO::Play(SoundPlayback& state, engine::AudioSource* audioSource, engine::AudioMixer* audioMixer,
                          bool loop) {
  if (state._isPlaying) co_return;
  if (audioSource == nullptr) {
    engine::Log::Warning("Sound '{}' was asked to play without an audio source", name());
    co_return;
  }
  state._isPlaying = true;
  const std::uint32_t token = ++state.generation;
  state.fading = false;
  // The source is taken before the wait, so a stop during the wait reaches this request's source and never the one
  // an earlier request used (which may be lent to another player by now).
  state._audioSource = audioSource;
  state._audioMixer = audioMixer;
  state._loop = loop;
  if (state._requestedStop) {
    co_await engine::NextFrame{};
    // A stop during the wait has already reset the flags, and a newer play may own them by now, so
    // they are left alone.
    if (state.generation != token) co_return;
  }
  // Cleared only now that the play is really starting; PlayParts reads it between clips.
  state._requestedStop = false;
  if (_hasMultipleParts) {
    co_await PlayParts(state, token);
  } else {
    co_await PlaySingle(state, token);
  }
}

Routine SoundDataSO::PlaySingle(SoundPlayback& state, std::uint32_t token) {
  if (!_audioClip) {
    if (!warnedNoClip) {
      warnedNoClip = true;
      engine::Log::Warning("Sound '{}' has no clip; nothing plays", name());
    }
    state._isPlaying = false;
    co_return;
  }
  RouteToMaster(state);
  StartClip(state, _audioClip, state._loop);
  // A looping clip has no end to wait for: _isPlaying stays true until a stop or fade clears it.
  if (state._loop) co_return;
  co_await WhilePlaying(state, token);
  if (state.generation != token) co_return;
  state._isPlaying = false;
}

// Plays intro, middle and ending in order and skips the clips that are not set. When looping, it
// returns once the middle clip has started, and the ending is then left to StopWithEnding.
Routine SoundDataSO::PlayParts(SoundPlayback& state, std::uint32_t token) {
  RouteToMaster(state);
  if (_introAudioClip) {
    StartClip(state, _introAudioClip, false);
    co_await WhilePlaying(state, token);
    if (state.generation != token) co_return;
  }
  // FadeOut on a source that is gone sets _requestedStop without raising the generation, so the
  // token check alone would let the next part start.
  if (state._requestedStop) co_return;
  if (_loopingAudioClip) {
    StartClip(state, _loopingAudioClip, state._loop);
    if (state._loop) co_return;
    co_await WhilePlaying(state, token);
    if (state.generation != token || state._requestedStop) co_return;
  }
  if (_endingAudioClip) {
    StartClip(state, _endingAudioClip, false);
    co_await WhilePlaying(state, token);
    if (state.generation != token) co_return;
  }
  state._isPlaying = false;
}

void SoundDataSO::Stop(SoundPlayback& state) const {
  if (!state._isPlaying) return;
  if (engine::AudioSource* source = state._audioSource.get()) source->Stop();
  EndStopped(state);
}

Routine SoundDataSO::StopWithEnding(SoundPlayback& state) const {
  if (!state._isPlaying) co_return;
  if (engine::AudioSource* source = state._audioSource.get()) source->Stop();
  EndStopped(state);
  // Still playing while the ending sounds: a new play waits for it.
  state._isPlaying = true;
  // Read after EndStopped has raised the generation; a token taken earlier would be out of date
  // before the ending began.
  const std::uint32_t token = state.generation;
  if (_hasMultipleParts && _endingAudioClip) {
    StartClip(state, _endingAudioClip, false);
    co_await WhilePlaying(state, token);
    if (state.generation != token) co_return;
  }
  state._isPlaying = false;
}

// Lowers the volume in a straight line, then stops. From 0.8 with a fadeTime of 2, the volume is
// 0.6 after half a second. A fadeTime of zero skips the loop and its division and stops at once.
Routine SoundDataSO::FadeOut(SoundPlayback& state, float fadeTime) const {
  engine::AudioSource* source = state._isPlaying ? state._audioSource.get() : nullptr;
  if (source == nullptr) {
    state._isPlaying = false;
    state._requestedStop = true;
    co_return;
  }
  // A fade over a fade keeps the volume the first one started from.
  const float startVolume = state.fading ? state.fadeStartVolume : source->volume();
  // Recorded before the first wait, so that a stop in mid-fade can give the source its volume
  // back.
  state.fading = true;
  state.fadeStartVolume = startVolume;
  // A second fade leaves the generation unchanged, so it takes a new fade number to make the
  // earlier loop quit.
  const std::uint32_t fade = ++state.fadeId;
  const std::uint32_t token = state.generation;
  const auto overtaken = [&state, token, fade] { return state.generation != token || state.fadeId != fade; };

  float elapsed = 0.f;
  while (elapsed < fadeTime) {
    co_await engine::NextFrame{};
    if (overtaken()) co_return;
    elapsed += engine::Time::deltaTime();
    if (engine::AudioSource* s = state._audioSource.get()) {
      s->SetVolume(startVolume * (1.f - std::clamp(elapsed / fadeTime, 0.f, 1.f)));
    }
  }
  if (engine::AudioSource* s = state._audioSource.get()) s->Stop();
  EndStopped(state);
}

void from_json(const engine::Json& json, SoundDataSO& sound) {
  // An absent or null field keeps the present clip, an empty name removes it, and any other name
  // is loaded.
  const auto clip = [&json](const char* field, std::shared_ptr<engine::AudioClip>& out) {
    const auto it = json.find(field);
    if (it == json.end() || it->is_null()) return;
    const std::string clipName = it->get<std::string>();
    out = clipName.empty() ? nullptr : engine::AudioClip::Load(clipName);
  };
  if (json.contains("_hasMultipleParts")) json.at("_hasMultipleParts").get_to(sound._hasMultipleParts);
  clip("_audioClip", sound._audioClip);
  clip("_introAudioClip", sound._introAudioClip);
  clip("_loopingAudioClip", sound._loopingAudioClip);
  clip("_endingAudioClip", sound._endingAudioClip);
  if (json.contains("_volume")) json.at("_volume").get_to(sound._volume);
  if (json.contains("_probability")) json.at("_probability").get_to(sound._probability);
}

}  // namespace crag
