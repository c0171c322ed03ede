#pragma once
// The play state of one sound for one playlist.
//
// A sound asset is shared by every playlist that lists it, so its play state cannot live on the asset: a second
// playlist would find the sound "already playing", be refused, and then believe it plays forever (its borrowed
// source never returned). Each playlist keeps one of these per sound it plays instead; a sound still plays at
// most once at a time for any one playlist.
//
// `generation` changes with every play and every stop. A routine remembers the value it started with and, once it
// sees another, leaves the state alone: a stopped or superseded play never ends or stops the play that followed it.

#include <cstdint>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace crag {

struct SoundPlayback {
  bool _isPlaying = false;     // a play request is in progress
  bool _requestedStop = false; // a stop came since the last play began
  engine::Ref<engine::AudioSource> _audioSource;  // lent by the current request
  engine::Ref<engine::AudioMixer> _audioMixer;    // its "Master" group is where the source goes
  bool _loop = false;          // the current request loops
  std::uint32_t generation = 0;

  // While a fade runs: the volume it started from. Whatever ends the fade early puts it back.
  bool fading = false;
  float fadeStartVolume = 1.f;
  std::uint32_t fadeId = 0;  // changes when a new fade takes over
};

}  // namespace crag
