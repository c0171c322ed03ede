#pragma once
// A mixer asset at run time: its group tree, the exposed parameters scripts set by name, and the snapshot values
// that drive every parameter a script has not set. Volumes are in dB (-80 = silence, up to +20), pitch is a
// playback rate factor that resamples everything routed through the group.
//
// Mixers are loaded by name, once per world, and owned by the world's AudioSystem; the pointers stay valid for
// the life of the world. Main thread only: changes reach the audio thread at the end of the frame (or before a
// test render).

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerDefinition.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSystem;

class AudioMixer final : public Object {
 public:
  // Made by AudioSystem::LoadMixer. `output` is the group the root feeds into; null plays to the listener.
  AudioMixer(std::string name, const AudioMixerDefinition& definition, AudioSystem& system, AudioMixerGroup* output);
  AudioMixer(const AudioMixer&) = delete;
  ~AudioMixer() override;

  // assets/audio/<name>.json through the current world's AudioSystem. A missing or malformed file gives a mixer
  // with a single "Master" group (after one error line), so callers never get null while a world runs.
  [[nodiscard]] static AudioMixer* Load(std::string_view name);

  // Groups whose path, or an ancestor's path, is `subPath` or ends with "/" + subPath, in tree order: the match
  // itself comes before its descendants. "Master" gives the root first.
  [[nodiscard]] std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
  [[nodiscard]] AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
  [[nodiscard]] AudioMixerGroup* outputAudioMixerGroup() const { return output_; }
  [[nodiscard]] AudioMixerUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AudioMixerUpdateMode mode) { updateMode_ = mode; }

  // Exposed parameters. SetFloat takes the parameter out of snapshot control (clamped to -80..20 dB or
  // 0.01..10) until ClearFloat hands it back at the snapshot's current value. False for a name the mixer does
  // not expose, and SetFloat also refuses a value that is not a number.
  bool SetFloat(std::string_view name, float value);
  [[nodiscard]] bool GetFloat(std::string_view name, float& value) const;
  bool ClearFloat(std::string_view name);

  // Moves toward the weighted mean of the snapshots' values. Weights must be non-negative with a positive sum.
  void TransitionToSnapshots(std::span<const AudioMixerSnapshot* const> snapshots, std::span<const float> weights,
                             float timeToReach);
  void TransitionTo(const AudioMixerSnapshot& snapshot, float timeToReach);
  // The snapshot last transitioned to alone (null after a weighted blend).
  [[nodiscard]] const AudioMixerSnapshot* targetSnapshot() const { return target_; }
  [[nodiscard]] bool isTransitioning() const { return transitioning_; }

  // Called by AudioSystem once a frame.
  void Advance(float unscaledDeltaTime, float deltaTime);

 private:
  struct Exposed {
    std::string name;
    int property;
  };
  [[nodiscard]] const Exposed* FindExposed(std::string_view name) const;
  [[nodiscard]] float Value(int property) const;
  void BeginTransition(float timeToReach);
  void Apply();

  AudioSystem* system_;
  AudioMixerGroup* output_;
  AudioMixerUpdateMode updateMode_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<int> parents_;
  std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
  std::vector<Exposed> exposed_;
  std::vector<float> current_, from_, to_, override_;
  std::vector<unsigned char> overridden_;
  const AudioMixerSnapshot* target_ = nullptr;
  float elapsed_ = 0.f;
  float duration_ = 0.f;
  bool transitioning_ = false;
};

}  // namespace engine
