#pragma once
// A stored set of a mixer's group values. TransitionTo moves every value that no script has set (SetFloat)
// linearly from where it is now to the snapshot's over the given seconds.

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

class AudioMixerSnapshot final : public Object {
 public:
  AudioMixerSnapshot(AudioMixer& mixer, std::string name, std::vector<float> values)
      : Object(std::move(name)), mixer_(&mixer), values_(std::move(values)) {}
  AudioMixerSnapshot(const AudioMixerSnapshot&) = delete;

  [[nodiscard]] AudioMixer* audioMixer() const { return mixer_; }
  // Seconds of real time (or game time, per the mixer's update mode); 0 or less switches at once.
  void TransitionTo(float timeToReach) const;
  [[nodiscard]] const std::vector<float>& values() const { return values_; }

 private:
  AudioMixer* mixer_;
  std::vector<float> values_;
};

}  // namespace engine
