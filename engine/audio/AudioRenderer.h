#pragma once
// The mixer's real-time half: voices, group gains and the listener, rendered into interleaved stereo.
//
// Threads: Submit, ProcessedCount, ReadVoice and RenderedFrames belong to the main thread; Render and
// ProcessCommands to the consumer, which is the audio device's thread in a window and the main thread itself in
// headless runs and tests (SetConsumerIsCaller). The consumer never allocates, locks or frees: commands arrive
// through a lock-free ring, and what it reports back (each voice's position and end) goes out through atomics.
//
// Gain changes ramp linearly over one block (AudioSettings::kBlockFrames) so a slider move never clicks; a voice
// starts at the gain in force when it is first mixed. Pitch resamples by linear interpolation, wrapping across a
// loop's seam.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioCommand.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/SpscQueue.h"

namespace engine {

// What the consumer last reported of a voice slot.
struct VoiceStatus {
  std::uint32_t epoch = 0;    // of the last start or seek applied
  bool ended = false;         // the voice has stopped or run out
  std::int64_t position = 0;  // frames into the clip
};

class AudioRenderer {
 public:
  static constexpr std::size_t kQueueCapacity = 4096;
  static constexpr std::uint32_t kEpochMask = (1u << 23) - 1;

  AudioRenderer();
  AudioRenderer(const AudioRenderer&) = delete;
  AudioRenderer& operator=(const AudioRenderer&) = delete;

  // ---- main thread ----
  // The command's sequence number (1, 2, ...), or 0 when it could not be queued: the ring stayed full for
  // kFullWaitSeconds because the audio thread is stalled (one error line per stall). When the caller is the
  // consumer, a full ring is drained here instead.
  std::uint64_t Submit(const AudioCommand& command);
  void SetConsumerIsCaller(bool consumerIsCaller) { consumerIsCaller_ = consumerIsCaller; }
  // Commands the consumer has applied; every command with a sequence number up to this one is done with.
  [[nodiscard]] std::uint64_t ProcessedCount() const { return processed_.load(std::memory_order_acquire); }
  [[nodiscard]] std::uint64_t SubmittedCount() const { return submitted_; }
  [[nodiscard]] VoiceStatus ReadVoice(int slot) const;
  [[nodiscard]] std::uint64_t RenderedFrames() const { return renderedFrames_.load(std::memory_order_acquire); }

  // ---- consumer ----
  // Applies pending commands, then writes `frames` interleaved stereo frames (overwriting `out`).
  void Render(float* out, int frames);
  // Render for output nobody hears: every voice moves on, ends and reports exactly as Render would, without a
  // sample being mixed.
  void Advance(int frames);
  void ProcessCommands();

  static constexpr double kFullWaitSeconds = 0.1;

 private:
  struct Voice {
    const float* samples = nullptr;
    std::int64_t frames = 0;
    std::uint64_t position = 0;  // frames in 32.32 fixed point
    std::int64_t delay = 0;      // output frames still to wait
    int channels = 1;
    std::uint32_t epoch = 0;
    float gain = 0.f;            // gain reached at the end of the last block
    VoiceParams params;
    bool active = false;
    bool fresh = false;          // started, not yet mixed
  };

  void Apply(const AudioCommand& command);
  // Mixes one block into `out`; a null `out` only moves the voices on (the same positions, ends and gains).
  void MixBlock(float* out, int frames);
  void RenderBlocks(float* out, int frames);
  [[nodiscard]] float TargetGain(const Voice& voice) const;
  void Publish(int slot, std::uint32_t epoch, bool ended, std::int64_t position);
  void End(int slot);

  std::unique_ptr<SpscQueue<AudioCommand, kQueueCapacity>> queue_;
  std::uint64_t submitted_ = 0;
  bool consumerIsCaller_ = false;
  bool stallReported_ = false;

  std::array<Voice, AudioSettings::kMaxVoices> voices_{};
  std::array<float, AudioSettings::kMaxGroups> groupGain_{};
  std::array<float, AudioSettings::kMaxGroups> groupPitch_{};
  float listenerVolume_ = 1.f;
  bool listenerPaused_ = false;
  bool outputPaused_ = false;
  std::uint64_t processedLocal_ = 0;

  std::array<std::atomic<std::uint64_t>, AudioSettings::kMaxVoices> published_{};
  std::atomic<std::uint64_t> processed_{0};
  std::atomic<std::uint64_t> renderedFrames_{0};
};

}  // namespace engine
