#pragma once
// The SDL audio device that pulls the mix on SDL's audio thread: float stereo at the output rate (SDL converts
// to whatever the hardware wants). SDL_AUDIODRIVER picks the driver; "dummy" consumes in real time without a
// sound card.

#include <cstdint>

namespace engine {

class AudioRenderer;

class AudioDevice {
 public:
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice() { Close(); }

  // False (after one warning line) when SDL has no usable driver or device.
  bool Open(AudioRenderer& renderer);
  // Stops the callback and waits for it to return; afterwards nothing reads the renderer.
  void Close();
  [[nodiscard]] bool isOpen() const { return device_ != 0; }

 private:
  std::uint32_t device_ = 0;
  bool subsystemStarted_ = false;
};

}  // namespace engine
