#pragma once
// What the main thread tells the mixer. Commands are plain values copied through a lock-free ring; a voice's
// clip travels as a raw pointer that the main thread keeps alive (AudioVoiceTable) until the mixer is done.

#include <cstdint>

namespace engine {

// The per-voice settings an AudioSource controls.
struct VoiceParams {
  float volume = 1.f;      // linear, 0..1
  float pitch = 1.f;       // playback rate factor
  int group = 0;           // mixer group slot; 0 goes straight to the listener
  bool loop = false;
  bool mute = false;
  bool paused = false;
  bool ignoreListenerPause = false;
};

enum class AudioCommandType : std::uint8_t {
  StartVoice,   // slot, epoch, clip, position, delayFrames, params
  SeekVoice,    // slot, epoch, position
  UpdateVoice,  // slot, params
  StopVoice,    // slot, epoch
  SetGroup,     // slot = group, gain, pitch (effective, parents included)
  SetListener,  // gain = listener volume, listenerPaused, outputPaused
};

struct AudioCommand {
  AudioCommandType type = AudioCommandType::UpdateVoice;
  bool listenerPaused = false;
  bool outputPaused = false;
  std::uint16_t slot = 0;
  std::uint32_t epoch = 0;
  const float* samples = nullptr;
  std::int32_t frames = 0;
  std::int32_t channels = 1;
  std::int64_t position = 0;     // frames into the clip
  std::int64_t delayFrames = 0;  // output frames of silence before the voice starts
  float gain = 1.f;
  float pitch = 1.f;
  VoiceParams params;
};

}  // namespace engine
