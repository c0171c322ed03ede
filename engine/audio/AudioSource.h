#pragma once
// Plays clips: one main clip (Play, Stop, Pause, loop, time) plus any number of fire-and-forget one-shots that
// follow the source's volume, pitch, output group and pause, and stop with it.
//
// Settings copy with the component (Instantiate); voices never do: a copy starts silent and makes its own. A
// source plays only while active and enabled: disabling it stops everything it plays, and with playOnAwake it
// starts its clip again each time it is enabled. Audio runs on real time, so a time scale of 0 does not pause it
// (AudioListener::SetPause does).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioVoiceTable.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  [[nodiscard]] const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the main clip (one-shots go on).
  void SetClip(std::shared_ptr<AudioClip> clip);
  [[nodiscard]] float volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1
  [[nodiscard]] float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // 0..3; playback rate, so 2 is an octave up at half the length
  [[nodiscard]] bool loop() const { return loop_; }
  void SetLoop(bool loop);
  [[nodiscard]] bool mute() const { return mute_; }
  void SetMute(bool mute);
  [[nodiscard]] bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
  // 0 matters most, 256 least (default 128): when every voice is busy, less important ones give way.
  [[nodiscard]] int priority() const { return priority_; }
  void SetPriority(int priority);
  [[nodiscard]] bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void SetIgnoreListenerPause(bool ignore);
  [[nodiscard]] AudioMixerGroup* outputAudioMixerGroup() const { return output_; }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group);

  // Starts the clip from the beginning (or from a time set while stopped); on a paused source it resumes.
  void Play();
  void PlayDelayed(float delaySeconds);
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);

  // The main clip plays: started (or waiting out its delay), not paused and not finished.
  [[nodiscard]] bool isPlaying() const;
  // Playback position of the main clip, in seconds and in frames. Setting it while stopped sets where the next
  // Play starts; values outside the clip are clamped into it.
  [[nodiscard]] float time() const;
  void SetTime(float seconds);
  [[nodiscard]] int timeSamples() const;
  void SetTimeSamples(int samples);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    VoiceHandle voice;
    float volumeScale = 1.f;
  };
  [[nodiscard]] VoiceParams Params(float volumeScale = 1.f) const;
  [[nodiscard]] bool CanPlay(const char* what) const;
  void StartMain(std::int64_t delayFrames);
  void PushParams();
  void PruneOneShots();

  // Settings (copied).
  std::shared_ptr<AudioClip> clip_;
  AudioMixerGroup* output_ = nullptr;
  float volume_ = 1.f;
  float pitch_ = 1.f;
  int priority_ = AudioVoiceTable::kDefaultPriority;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool ignoreListenerPause_ = false;

  // Playback (never copied).
  AudioSystem* system_ = nullptr;  // set while enabled
  VoiceHandle voice_;
  std::vector<OneShot> oneShots_;
  std::int64_t startFrame_ = 0;
  bool paused_ = false;
};

}  // namespace engine
