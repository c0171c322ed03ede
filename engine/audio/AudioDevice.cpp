/*
 * Connects a renderer to SDL's default playback device, whose callback asks it for frames. Open
 * starts the audio subsystem, opens the device and sets it running; Close undoes this in reverse
 * order. A failed Open leaves both fields cleared, so it can be tried again. The renderer has to
 * outlive the open device, which holds a plain pointer to it.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioRenderer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// SDL gives the length in bytes, Render wants frames: at 8 bytes per stereo float frame, 4096
// bytes are 512 frames.
void SDLCALL PullMix(void* userdata, Uint8* stream, int bytes) {
  constexpr int kFrameBytes = static_cast<int>(sizeof(float)) * AudioSettings::kOutputChannels;
  static_cast<AudioRenderer*>(userdata)->Render(reinterpret_cast<float*>(stream), bytes / kFrameBytes);
}

}  // namespace

bool AudioDevice::Open(AudioRenderer& renderer) {
  if (device_ != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("Audio: no driver ({}); mixing without output", SDL_GetError());
    return false;
  }
  subsystemStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = AudioSettings::kOutputSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioSettings::kOutputChannels;
  want.samples = AudioSettings::kDeviceBufferFrames;
  want.callback = PullMix;
  want.userdata = &renderer;
  SDL_AudioSpec have{};
  // The last 0 allows no deviation from `want`, so the cast to float in PullMix holds on any
  // hardware.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Log::Warning("Audio: cannot open a device on driver '{}' ({}); mixing without output",
                 SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
    return false;
  }
  Log::Info("Audio: {} driver, {} Hz stereo, {} frames a buffer", SDL_GetCurrentAudioDriver(), have.freq, have.samples);
  // SDL opens devices paused; the callback does not run before this call.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
}

}  // namespace engine
