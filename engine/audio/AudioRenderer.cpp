/*
 * Plays voices into a stereo buffer under the control of queued commands. Submit puts commands in
 * the ring; Render and Advance first drain it through ProcessCommands and Apply, then RenderBlocks
 * cuts the request into blocks and MixBlock moves each voice on. Voice state travels back as one
 * packed atomic word per slot, written by Publish and read by ReadVoice. Voices, group values and
 * listener state are plain members, so only the consumer may touch them.
 */
#include "engine/audio/AudioRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kPositionShift = 32;
constexpr double kFixedOne = 4294967296.0;  // 2^32
constexpr std::uint64_t kFractionMask = 0xFFFFFFFFull;
// A published word holds the position in bits 0 to 39, the ended flag in bit 40 and the epoch in
// bits 41 to 63. Those 23 epoch bits must agree with kEpochMask.
constexpr int kEpochShift = 41;
constexpr std::uint64_t kEndedBit = 1ull << 40;
constexpr std::uint64_t kPositionMask = kEndedBit - 1;
constexpr float kMaxPitch = 64.f;  // source pitch times every group pitch; beyond this a voice only aliases

// Moves a voice on by `count` output frames as the mixing loop does, without the samples: a one-shot ends at the
// first frame that finds it past its end, a loop wraps whenever a frame finds it past the seam. True: it ended.
bool Skip(std::uint64_t& position, int count, std::uint64_t step, std::uint64_t length, bool loop) {
  if (count <= 0) return false;
  // The last of `count` frames reads count - 1 steps on. From 2.0 with step 1.5, four frames read
  // 2, 3.5, 5 and 6.5; with length 6 a one-shot ends, while a loop reads 0.5 last and stands at
  // 2.0.
  const std::uint64_t lastRead = position + static_cast<std::uint64_t>(count - 1) * step;
  if (!loop || length == 0) {
    if (lastRead >= length) return true;
    position = lastRead + step;
    return false;
  }
  position = lastRead % length + step;
  return false;
}

}  // namespace

AudioRenderer::AudioRenderer() : queue_(std::make_unique<SpscQueue<AudioCommand, kQueueCapacity>>()) {
  // Unity until the first SetGroup; the arrays start as zeros, which would silence every group and
  // hold its voices still.
  groupGain_.fill(1.f);
  groupPitch_.fill(1.f);
}

std::uint64_t AudioRenderer::Submit(const AudioCommand& command) {
  if (!queue_->TryPush(command)) {
    // No other thread empties the ring in this mode, so waiting would only run into the timeout.
    if (consumerIsCaller_) {
      ProcessCommands();
    } else {
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(kFullWaitSeconds);
      while (!queue_->TryPush(command)) {
        if (std::chrono::steady_clock::now() >= giveUp) {
          if (!stallReported_) {
            Log::Error("Audio: the mixer thread is not taking commands; dropping them until it does");
            stallReported_ = true;
          }
          return 0;
        }
        std::this_thread::yield();
      }
      stallReported_ = false;
      // Only queued commands get a number, so the nth number belongs to the nth command popped.
      // Counting a dropped one would leave ProcessedCount behind for good.
      return ++submitted_;
    }
    if (!queue_->TryPush(command)) return 0;  // cannot happen: the ring was just drained
  }
  stallReported_ = false;
  return ++submitted_;
}

VoiceStatus AudioRenderer::ReadVoice(int slot) const {
  // One load yields epoch, flag and position from the same Publish, so they cannot be mixed from
  // two reports. `slot` is not range-checked.
  const std::uint64_t packed = published_[static_cast<std::size_t>(slot)].load(std::memory_order_acquire);
  VoiceStatus status;
  status.epoch = static_cast<std::uint32_t>(packed >> kEpochShift);
  status.ended = (packed & kEndedBit) != 0;
  status.position = static_cast<std::int64_t>(packed & kPositionMask);
  return status;
}

void AudioRenderer::Publish(int slot, std::uint32_t epoch, bool ended, std::int64_t position) {
  // The epoch wraps at 23 bits: 8388608 is reported as 0, so compare epochs under kEpochMask.
  const std::uint64_t packed = (static_cast<std::uint64_t>(epoch & kEpochMask) << kEpochShift) |
                               (ended ? kEndedBit : 0) |
                               (static_cast<std::uint64_t>(std::max<std::int64_t>(position, 0)) & kPositionMask);
  published_[static_cast<std::size_t>(slot)].store(packed, std::memory_order_release);
}

void AudioRenderer::ProcessCommands() {
  AudioCommand command;
  bool any = false;
  while (queue_->TryPop(command)) {
    Apply(command);
    ++processedLocal_;
    any = true;
  }
  // Stored after the whole drain, with release order to pair with ProcessedCount's acquire. Once
  // the count covers a StopVoice, that command has already cleared the voice's sample pointer.
  if (any) processed_.store(processedLocal_, std::memory_order_release);
}

// The factors are linear: volume 0.5, group 0.5 and listener 0.8 give 0.2. A group outside the
// table counts as 1. Mute only zeroes the gain, so a muted voice keeps moving.
float AudioRenderer::TargetGain(const Voice& voice) const {
  if (voice.params.mute) return 0.f;
  const int group = voice.params.group;
  const bool known = group >= 0 && group < AudioSettings::kMaxGroups;
  const float groupGain = known ? groupGain_[static_cast<std::size_t>(group)] : 1.f;
  return voice.params.volume * groupGain * listenerVolume_;
}

void AudioRenderer::Apply(const AudioCommand& command) {
  // A negative slot turns into a huge unsigned value and fails the range checks below.
  const auto slot = static_cast<std::size_t>(command.slot);
  switch (command.type) {
    case AudioCommandType::StartVoice: {
      // An empty clip is refused because the clamp to frames - 1 and the later modulo by frames
      // need at least one frame.
      if (slot >= voices_.size() || command.samples == nullptr || command.frames <= 0) return;
      Voice& voice = voices_[slot];
      voice.samples = command.samples;
      voice.frames = command.frames;
      voice.channels = command.channels == 2 ? 2 : 1;
      voice.position = static_cast<std::uint64_t>(std::clamp<std::int64_t>(command.position, 0, command.frames - 1))
                       << kPositionShift;
      voice.delay = std::max<std::int64_t>(command.delayFrames, 0);
      voice.epoch = command.epoch;
      voice.params = command.params;
      voice.active = true;
      voice.fresh = true;
      Publish(command.slot, voice.epoch, false, static_cast<std::int64_t>(voice.position >> kPositionShift));
      return;
    }
    case AudioCommandType::SeekVoice: {
      if (slot >= voices_.size()) return;
      Voice& voice = voices_[slot];
      if (!voice.active) {
        // Answers with the new epoch even though nothing plays, so the sender sees its seek was
        // handled and the voice has ended.
        Publish(command.slot, command.epoch, true, 0);
        return;
      }
      voice.epoch = command.epoch;
      voice.position = static_cast<std::uint64_t>(std::clamp<std::int64_t>(command.position, 0, voice.frames - 1))
                       << kPositionShift;
      Publish(command.slot, voice.epoch, false, static_cast<std::int64_t>(voice.position >> kPositionShift));
      return;
    }
    case AudioCommandType::UpdateVoice:
      if (slot < voices_.size() && voices_[slot].active) voices_[slot].params = command.params;
      return;
    case AudioCommandType::StopVoice: {
      if (slot >= voices_.size()) return;
      Voice& voice = voices_[slot];
      // Read before `active` is cleared, so the report carries the place where the voice stopped.
      const std::int64_t at = voice.active ? static_cast<std::int64_t>(voice.position >> kPositionShift) : 0;
      voice.active = false;
      voice.samples = nullptr;
      Publish(command.slot, command.epoch, true, at);
      return;
    }
    case AudioCommandType::SetGroup:
      if (slot < groupGain_.size()) {
        // One NaN here would spread through the products to all voices of the group, so a
        // non-finite gain becomes silence and a non-finite pitch becomes 1.
        groupGain_[slot] = std::isfinite(command.gain) ? std::max(command.gain, 0.f) : 0.f;
        groupPitch_[slot] = std::isfinite(command.pitch) ? std::max(command.pitch, 0.f) : 1.f;
      }
      return;
    case AudioCommandType::SetListener:
      listenerVolume_ = std::isfinite(command.gain) ? std::clamp(command.gain, 0.f, 1.f) : 1.f;
      listenerPaused_ = command.listenerPaused;
      outputPaused_ = command.outputPaused;
      return;
  }
}

void AudioRenderer::End(int slot) {
  Voice& voice = voices_[static_cast<std::size_t>(slot)];
  voice.active = false;
  voice.samples = nullptr;
  // Reports the full length, one past the last frame, whereas RenderBlocks never reports a running
  // voice beyond frames - 1.
  Publish(slot, voice.epoch, true, voice.frames);
}

// Adds to `out`, so the caller must clear it first.
void AudioRenderer::MixBlock(float* out, int frames) {
  for (int slot = 0; slot < static_cast<int>(voices_.size()); ++slot) {
    Voice& voice = voices_[static_cast<std::size_t>(slot)];
    if (!voice.active) continue;
    // A paused voice is skipped whole: its position, remaining delay and gain hold until it
    // resumes.
    if (voice.params.paused || outputPaused_ || (listenerPaused_ && !voice.params.ignoreListenerPause)) continue;
    int start = 0;
    if (voice.delay > 0) {
      // The delay can end inside a block: with 100 frames left of a 256-frame block, the voice
      // sounds from frame 100. A delay that fills the block leaves here, which also keeps frames -
      // start above zero for the division below.
      const std::int64_t wait = std::min<std::int64_t>(voice.delay, frames);
      voice.delay -= wait;
      start = static_cast<int>(wait);
      if (start == frames) continue;
    }
    const int group = voice.params.group;
    const float groupPitch =
        group >= 0 && group < AudioSettings::kMaxGroups ? groupPitch_[static_cast<std::size_t>(group)] : 1.f;
    const float rate = std::clamp(voice.params.pitch * groupPitch, 0.f, kMaxPitch);
    // Rate 1 is 2^32, one clip frame per output frame. Rate 0 gives step 0, so the voice stays on
    // the same spot.
    const auto step = static_cast<std::uint64_t>(std::llround(static_cast<double>(rate) * kFixedOne));
    const std::uint64_t loopLength = static_cast<std::uint64_t>(voice.frames) << kPositionShift;
    const float target = TargetGain(voice);
    if (voice.fresh) {
      voice.gain = target;  // nothing heard yet: start at the level, do not ramp to it
      voice.fresh = false;
    }
    bool ended = false;
    if (out == nullptr) {
      ended = Skip(voice.position, frames - start, step, loopLength, voice.params.loop);
    } else {
      // Going from 1.0 to 0.5 over 256 frames adds about -0.00195 per frame. The step is added
      // before each sample, so the last one is at the target.
      const float gainStep = (target - voice.gain) / static_cast<float>(frames - start);
      float gain = voice.gain;
      const float* samples = voice.samples;
      const std::int64_t last = voice.frames - 1;
      for (int i = start; i < frames; ++i) {
        // Tested before reading, so index stays within the clip.
        if (voice.position >= loopLength) {
          if (!voice.params.loop || loopLength == 0) {
            ended = true;
            break;
          }
          // Modulo keeps the overshoot (6.5 in a clip of 6 becomes 0.5) and copes with a step
          // longer than the clip.
          voice.position %= loopLength;
        }
        const auto index = static_cast<std::int64_t>(voice.position >> kPositionShift);
        const float fraction = static_cast<float>(voice.position & kFractionMask) * static_cast<float>(1.0 / kFixedOne);
        // Past the last frame a loop blends into frame 0, while a one-shot holds its last sample.
        const std::int64_t next = index < last ? index + 1 : (voice.params.loop ? 0 : index);
        gain += gainStep;
        if (voice.channels == 1) {
          const float a = samples[index], b = samples[next];
          const float s = (a + (b - a) * fraction) * gain;
          out[i * 2] += s;
          out[i * 2 + 1] += s;
        } else {
          const float al = samples[index * 2], bl = samples[next * 2];
          const float ar = samples[index * 2 + 1], br = samples[next * 2 + 1];
          out[i * 2] += (al + (bl - al) * fraction) * gain;
          out[i * 2 + 1] += (ar + (br - ar) * fraction) * gain;
        }
        voice.position += step;
      }
    }
    if (ended) {
      End(slot);
      continue;
    }
    // Set exactly, which drops the rounding gathered in the ramp and keeps the gain current when
    // nothing was mixed.
    voice.gain = target;
  }
}

void AudioRenderer::Render(float* out, int frames) {
  ProcessCommands();
  if (frames <= 0) return;
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * AudioSettings::kOutputChannels, 0.f);
  RenderBlocks(out, frames);
  // Limits the finished sum, not single voices: 0.8 + 0.8 becomes 1, while 0.8 + 0.8 - 0.7 passes
  // as 0.9.
  for (std::ptrdiff_t i = 0, n = static_cast<std::ptrdiff_t>(frames) * AudioSettings::kOutputChannels; i < n; ++i) {
    out[i] = std::clamp(out[i], -1.f, 1.f);
  }
}

void AudioRenderer::Advance(int frames) {
  ProcessCommands();
  if (frames <= 0) return;
  RenderBlocks(nullptr, frames);
}

void AudioRenderer::RenderBlocks(float* out, int frames) {
  for (int done = 0; done < frames;) {
    const int block = std::min(AudioSettings::kBlockFrames, frames - done);
    // Null must stay null for later blocks too; adding an offset to it would make MixBlock write
    // samples.
    MixBlock(out ? out + static_cast<std::ptrdiff_t>(done) * AudioSettings::kOutputChannels : nullptr, block);
    done += block;
  }
  for (int slot = 0; slot < static_cast<int>(voices_.size()); ++slot) {
    const Voice& voice = voices_[static_cast<std::size_t>(slot)];
    // Ended voices were already reported by End, and publishing again would clear their flag.
    if (!voice.active) continue;
    auto at = static_cast<std::int64_t>(voice.position >> kPositionShift);
    // The last step may have passed the end, which the mixer only acts on at the next frame. At
    // 1003 of 1000 frames a loop reports 3 and a one-shot 999.
    if (at >= voice.frames) at = voice.params.loop ? at % voice.frames : voice.frames - 1;
    Publish(slot, voice.epoch, false, at);
  }
  renderedFrames_.fetch_add(static_cast<std::uint64_t>(frames), std::memory_order_release);
}

}  // namespace engine
