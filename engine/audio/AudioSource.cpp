/*
 * Turns one component's clip settings and play calls into voices in the AudioSystem's voice table.
 * OnEnable finds the system and OnDisable drops it, so a null system_ also means disabled: plays
 * are refused with a warning, while settings are just stored. Setters that affect running sound
 * change the field and then push a fresh VoiceParams to the main voice and each one-shot. The main
 * clip has one handle plus a pending start frame, which the next start uses up. Handles may go
 * stale when a voice ends or is stolen; the table ignores stale ones, so few checks are needed
 * here.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr float kMaxSourcePitch = 3.f;
constexpr int kLeastImportant = 256;

}  // namespace

// Leaves the playback fields at their defaults: sharing voice handles would let the copy stop or
// change the original's voices.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      output_(other.output_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      priority_(other.priority_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      ignoreListenerPause_(other.ignoreListenerPause_) {}

// Covers a source destroyed while still enabled. After OnDisable system_ is null and there is
// nothing left to stop.
AudioSource::~AudioSource() {
  if (system_ != nullptr) Stop();
}

// The product is clamped, not the scale: volume 0.5 with scale 1.5 gives 0.75, and with scale 3
// gives 1. Without an output the group is slot 0, the listener.
VoiceParams AudioSource::Params(float volumeScale) const {
  VoiceParams params;
  params.volume = std::clamp(volume_ * volumeScale, 0.f, 1.f);
  params.pitch = pitch_;
  params.group = output_ != nullptr ? output_->slot() : 0;
  params.loop = loop_;
  params.mute = mute_;
  params.paused = paused_;
  params.ignoreListenerPause = ignoreListenerPause_;
  return params;
}

bool AudioSource::CanPlay(const char* what) const {
  if (system_ != nullptr) return true;
  Log::Warning("AudioSource on '{}': cannot {} while it is disabled or inactive",
               gameObject() ? gameObject()->name() : std::string("?"), what);
  return false;
}

void AudioSource::PushParams() {
  if (system_ == nullptr) return;
  AudioVoiceTable& voices = system_->Voices();
  voices.Update(voice_, Params());
  for (const OneShot& shot : oneShots_) {
    VoiceParams params = Params(shot.volumeScale);
    // One-shots never loop, even when the source does, or they would have no end.
    params.loop = false;
    voices.Update(shot.voice, params);
  }
}

// Needs a non-null system_, so callers check CanPlay first.
void AudioSource::PruneOneShots() {
  const AudioVoiceTable& voices = system_->Voices();
  std::erase_if(oneShots_, [&](const OneShot& shot) { return !voices.IsPlaying(shot.voice); });
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Setting the same clip again returned above, so it does not interrupt playback.
  if (system_ != nullptr) system_->Voices().Stop(voice_);
  paused_ = false;
  startFrame_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  if (!std::isfinite(volume)) return;
  volume_ = std::clamp(volume, 0.f, 1.f);
  PushParams();
}

void AudioSource::SetPitch(float pitch) {
  if (!std::isfinite(pitch)) return;
  pitch_ = std::clamp(pitch, 0.f, kMaxSourcePitch);
  PushParams();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  PushParams();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  PushParams();
}

// Nothing is pushed: a voice keeps the priority it started with, and the new one counts from the
// next start.
void AudioSource::SetPriority(int priority) { priority_ = std::clamp(priority, 0, kLeastImportant); }

void AudioSource::SetIgnoreListenerPause(bool ignore) {
  ignoreListenerPause_ = ignore;
  PushParams();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
  output_ = group;
  PushParams();
}

void AudioSource::StartMain(std::int64_t delayFrames) {
  AudioVoiceTable& voices = system_->Voices();
  voices.Stop(voice_);
  paused_ = false;
  if (!clip_) return;
  voice_ = voices.Start(clip_, Params(), startFrame_, delayFrames, priority_);
  // A set time serves one start; the Play after that begins at frame 0.
  startFrame_ = 0;
}

void AudioSource::Play() {
  if (!CanPlay("play")) return;
  // A paused voice may have been stolen meanwhile; then there is nothing to resume and the clip
  // starts anew.
  if (paused_ && system_->Voices().IsPlaying(voice_)) {
    UnPause();
    return;
  }
  StartMain(0);
}

void AudioSource::PlayDelayed(float delaySeconds) {
  if (!CanPlay("play")) return;
  const float delay = std::isfinite(delaySeconds) ? std::max(delaySeconds, 0.f) : 0.f;
  // Half a second is 24000 frames. There is no resume branch here: a paused clip starts over.
  StartMain(std::llround(static_cast<double>(delay) * AudioSettings::kOutputSampleRate));
}

void AudioSource::Stop() {
  paused_ = false;
  startFrame_ = 0;
  if (system_ == nullptr) return;
  AudioVoiceTable& voices = system_->Voices();
  voices.Stop(voice_);
  for (OneShot& shot : oneShots_) voices.Stop(shot.voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (system_ == nullptr || paused_) return;
  paused_ = true;
  PushParams();
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  PushParams();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!CanPlay("play a one-shot")) return;
  if (!clip) {
    Log::Warning("AudioSource on '{}': PlayOneShot was given no clip", gameObject()->name());
    return;
  }
  PruneOneShots();
  // The scale is stored unclamped above, so later volume changes can be multiplied by it again.
  const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.f) : 1.f;
  VoiceParams params = Params(scale);
  params.loop = false;
  const VoiceHandle voice = system_->Voices().Start(std::move(clip), params, 0, 0, priority_);
  // An empty handle means no voice was started, so there is nothing to follow.
  if (!voice.empty()) {
    if (oneShots_.capacity() == 0) oneShots_.reserve(4);
    oneShots_.push_back({voice, scale});
  }
}

bool AudioSource::isPlaying() const {
  return system_ != nullptr && !paused_ && system_->Voices().IsPlaying(voice_);
}

// Without a live voice this is the pending start frame, which is 0 once a clip has run out.
int AudioSource::timeSamples() const {
  if (system_ != nullptr && system_->Voices().IsPlaying(voice_)) {
    return static_cast<int>(system_->Voices().Position(voice_));
  }
  return static_cast<int>(startFrame_);
}

float AudioSource::time() const {
  return static_cast<float>(timeSamples()) / static_cast<float>(AudioSettings::kOutputSampleRate);
}

void AudioSource::SetTimeSamples(int samples) {
  const int last = clip_ ? clip_->samples() - 1 : 0;
  // A clip of 48000 frames allows 0 to 47999. The inner max keeps the range valid for an empty
  // clip, whose last frame would be -1.
  const std::int64_t frame = std::clamp(samples, 0, std::max(last, 0));
  if (system_ != nullptr && system_->Voices().IsPlaying(voice_)) {
    system_->Voices().Seek(voice_, frame);
  } else {
    startFrame_ = frame;
  }
}

void AudioSource::SetTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  // Clamped as a double before the cast, because a huge time would not fit an int. 1.5 s becomes
  // frame 72000.
  const double frames = std::clamp(static_cast<double>(seconds) * AudioSettings::kOutputSampleRate, 0.0, 2147483647.0);
  SetTimeSamples(static_cast<int>(std::llround(frames)));
}

void AudioSource::OnEnable() {
  World* world = gameObject() != nullptr ? gameObject()->world() : nullptr;
  if (world == nullptr) world = World::TryCurrent();
  system_ = world != nullptr ? &world->System<AudioSystem>() : nullptr;
  if (playOnAwake_ && clip_ && system_ != nullptr) Play();
}

void AudioSource::OnDisable() {
  // Must come before system_ is cleared, since Stop reaches the voices through it.
  Stop();
  system_ = nullptr;
}

}  // namespace engine
