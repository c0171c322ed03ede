#pragma once
// Fixed facts of the audio engine's output. Clips are resampled to kOutputSampleRate when they are loaded, so the
// mixer converts rates only to apply pitch.

namespace engine {

struct AudioSettings {
  static constexpr int kOutputSampleRate = 48000;   // Hz, the device rate and every clip's rate
  static constexpr int kOutputChannels = 2;          // the mix is interleaved stereo
  static constexpr int kMaxVoices = 64;              // playing sounds at once; more steal by priority
  static constexpr int kMaxGroups = 128;             // mixer groups over every loaded mixer
  static constexpr int kDeviceBufferFrames = 512;    // about 11 ms at 48 kHz
  static constexpr int kBlockFrames = 256;           // a gain change ramps over one block, so it never clicks
  static constexpr float kMinDecibels = -80.f;       // at or below: silence
  static constexpr float kMaxDecibels = 20.f;

  [[nodiscard]] static constexpr int outputSampleRate() { return kOutputSampleRate; }
};

}  // namespace engine
