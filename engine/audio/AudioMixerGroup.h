#pragma once
// One group of a mixer: sources routed to it are scaled by its volume and pitch and by those of every group above
// it (a mixer's root continues into its output group, when it has one). Owned by its mixer, which the world's
// AudioSystem owns: valid for the life of the world.

#include <string>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup final : public Object {
 public:
  AudioMixerGroup(AudioMixer& mixer, std::string name, std::string path, int slot)
      : Object(std::move(name)), mixer_(&mixer), path_(std::move(path)), slot_(slot) {}
  AudioMixerGroup(const AudioMixerGroup&) = delete;

  [[nodiscard]] AudioMixer* audioMixer() const { return mixer_; }
  // "Master/SFX/Engine": the names from the mixer's root down.
  [[nodiscard]] const std::string& path() const { return path_; }
  // The mixer's slot for this group (what a voice names); 0 when the mixer ran out of slots.
  [[nodiscard]] int slot() const { return slot_; }

 private:
  AudioMixer* mixer_;
  std::string path_;
  int slot_;
};

}  // namespace engine
