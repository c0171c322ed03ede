#pragma once
// The main thread's side of the mixer's voices: which slot plays what, for whom, at what priority, and which
// clips must stay alive because the mixer may still read them.
//
// A clip reference leaves a voice only on the main thread, and only after the mixer has applied every command up
// to the one that let go of the clip (or has itself reported the voice's end), so the audio thread never sees a
// clip freed and never frees one.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioCommand.h"
#include "engine/audio/AudioSettings.h"

namespace engine {

class AudioClip;
class AudioRenderer;

// Names one voice. Reads as stopped once the voice has ended and its slot is reused.
struct VoiceHandle {
  int slot = -1;
  std::uint32_t serial = 0;
  [[nodiscard]] bool empty() const { return slot < 0; }
};

class AudioVoiceTable {
 public:
  // Priorities as AudioSource has them: 0 matters most, 256 least.
  static constexpr int kDefaultPriority = 128;

  explicit AudioVoiceTable(AudioRenderer& renderer);
  AudioVoiceTable(const AudioVoiceTable&) = delete;
  AudioVoiceTable& operator=(const AudioVoiceTable&) = delete;

  // A new voice playing `clip` from `startFrame` after `delayFrames` of silence. When every slot is busy the
  // least important voice (the oldest among equals) is stolen if it matters no more than this one; otherwise the
  // handle comes back empty.
  [[nodiscard]] VoiceHandle Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                                  std::int64_t startFrame, std::int64_t delayFrames, int priority);
  // Stops the voice (if it still plays) and empties the handle.
  void Stop(VoiceHandle& handle);
  void Seek(const VoiceHandle& handle, std::int64_t frame);
  void Update(const VoiceHandle& handle, const VoiceParams& params);

  // Started and not yet ended (a paused voice still plays in this sense).
  [[nodiscard]] bool IsPlaying(const VoiceHandle& handle) const;
  // Frames into the clip; the requested position until the mixer has caught up with a start or seek.
  [[nodiscard]] std::int64_t Position(const VoiceHandle& handle) const;
  [[nodiscard]] int ActiveCount() const;
  // Clip references held for the mixer: by live voices and by voices waiting for the mixer to let go.
  [[nodiscard]] std::size_t HeldClipCount() const;

  // Frees the slots of voices the mixer reports ended, then drops the clips it is done with.
  void Collect();

 private:
  struct Record {
    std::shared_ptr<const AudioClip> clip;
    std::uint64_t order = 0;       // start order, to steal the oldest first
    std::int64_t requested = 0;    // position asked for by the latest start or seek
    std::uint32_t serial = 0;
    std::uint32_t epoch = 0;
    int priority = kDefaultPriority;
    bool inUse = false;
  };
  struct Retired {
    std::uint64_t sequence;  // the mixer is done with the clip once it has applied this command
    std::shared_ptr<const AudioClip> clip;
  };

  [[nodiscard]] const Record* Find(const VoiceHandle& handle) const;
  [[nodiscard]] Record* Find(const VoiceHandle& handle);
  [[nodiscard]] bool HasEnded(int slot, const Record& record) const;
  [[nodiscard]] int FindSlot(int priority);
  void Release(int slot, std::uint64_t sequence);
  [[nodiscard]] std::uint32_t NextEpoch(Record& record);

  AudioRenderer& renderer_;
  std::array<Record, AudioSettings::kMaxVoices> records_{};
  std::vector<Retired> retired_;
  // Clips of stop commands the mixer never received (its thread stalled); kept until the device is closed.
  std::vector<std::shared_ptr<const AudioClip>> stranded_;
  std::uint64_t starts_ = 0;
};

}  // namespace engine
