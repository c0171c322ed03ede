#pragma once
// The world's audio engine: owns the mixer (AudioRenderer), its voices, the loaded mixers and clips, and the
// listener's pause and volume.
//
// Output. In a window the SDL device's thread pulls the mix. Headless runs (Application::isHeadless()) and any
// world on the virtual clock (tests) have no device: the voices move on on the main thread at the end of each
// frame, a frame's unscaled time worth of samples, so voices end and positions advance on the game's clock and
// a run replays exactly. Nothing would play that mix, so none is made; tests render on demand with
// RenderForTest and read the samples.
//
// Once a frame (end of frame): snapshot transitions advance, group levels go to the mixer, ended voices free
// their slots, and clips the mixer has let go of are released, here on the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/AudioVoiceTable.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AudioClip;
class AudioMixer;
class World;

class AudioSystem final : public WorldSystem {
 public:
  enum class Output : std::uint8_t { Device, MainThread };

  explicit AudioSystem(World& world);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem() override;

  // The current world's system (made on first use); null when no world runs.
  [[nodiscard]] static AudioSystem* Current();

  [[nodiscard]] Output output() const { return output_; }
  [[nodiscard]] AudioVoiceTable& Voices() { return voices_; }
  [[nodiscard]] const AudioVoiceTable& Voices() const { return voices_; }
  [[nodiscard]] int ActiveVoiceCount() const { return voices_.ActiveCount(); }
  // Seconds of audio mixed so far.
  [[nodiscard]] double dspTime() const;

  // ---- assets, cached by name for the life of the world ----
  [[nodiscard]] std::shared_ptr<AudioClip> LoadClip(std::string_view name);
  [[nodiscard]] AudioMixer& LoadMixer(std::string_view name);

  // ---- mixer groups (used by AudioMixer) ----
  // A slot whose level multiplies into `parentSlot`'s (0: the listener). Slot 0 when every slot is taken.
  [[nodiscard]] int RegisterGroup(int parentSlot, std::string_view what);
  // The group's own gain (linear) and pitch; parents are applied when levels go to the mixer.
  void SetGroupLevel(int slot, float gain, float pitch);

  // ---- listener ----
  void SetListenerPause(bool paused);
  [[nodiscard]] bool listenerPause() const { return listenerPaused_; }
  void SetListenerVolume(float volume);
  [[nodiscard]] float listenerVolume() const { return listenerVolume_; }

  // Main-thread output only: brings group levels up to date and renders `frames` interleaved stereo frames
  // (2 * frames floats) into `out`, then collects ended voices. With a device it logs an error and writes silence.
  void RenderForTest(float* out, int frames);

  void OnFrameEnd() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct GroupSlot {
    int parent = 0;
    float gain = 1.f, pitch = 1.f;           // own level
    float sentGain = 1.f, sentPitch = 1.f;   // effective level the mixer has
  };
  void SyncGroups();
  void SendListener();

  World& world_;
  std::unique_ptr<AudioRenderer> renderer_;
  AudioVoiceTable voices_;
  Output output_ = Output::MainThread;
  std::vector<GroupSlot> groups_;
  double pendingFrames_ = 0.0;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::unordered_map<std::string, std::unique_ptr<AudioMixer>> mixers_;
  std::vector<AudioMixer*> mixerOrder_;  // load order: outputs before the mixers that feed them
  std::vector<std::string> loadingMixers_;
  float listenerVolume_ = 1.f;
  bool listenerPaused_ = false;
  bool applicationPaused_ = false;
  bool groupsDirty_ = false;
  AudioDevice device_;  // last: closed first, before anything the callback reads goes away
};

}  // namespace engine
