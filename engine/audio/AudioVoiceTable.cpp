/*
 * Hands out the fixed set of voice slots and keeps each clip alive while the renderer may still
 * read its samples. The table changes its records at once, but the renderer acts on submitted
 * commands later, so two counters tell old from new. A record's serial shows whether a handle
 * still owns its slot, and its epoch shows whether the renderer's status belongs to the latest
 * start or seek. Released clips wait in retired_ with a command sequence number until Collect sees
 * that the renderer has processed that far.
 */
#include "engine/audio/AudioVoiceTable.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRenderer.h"

namespace engine {

AudioVoiceTable::AudioVoiceTable(AudioRenderer& renderer) : renderer_(renderer) {
  // Room for 256 entries up front, so ordinary bursts of stops do not reallocate.
  retired_.reserve(4 * AudioSettings::kMaxVoices);
}

const AudioVoiceTable::Record* AudioVoiceTable::Find(const VoiceHandle& handle) const {
  if (handle.slot < 0 || handle.slot >= AudioSettings::kMaxVoices) return nullptr;
  const Record& record = records_[static_cast<std::size_t>(handle.slot)];
  // The serial catches a handle kept after its slot went to another voice.
  return record.inUse && record.serial == handle.serial ? &record : nullptr;
}

AudioVoiceTable::Record* AudioVoiceTable::Find(const VoiceHandle& handle) {
  return const_cast<Record*>(std::as_const(*this).Find(handle));
}

bool AudioVoiceTable::HasEnded(int slot, const Record& record) const {
  const VoiceStatus status = renderer_.ReadVoice(slot);
  // Right after a start the slot may still report the previous voice as ended. The epoch check
  // keeps that from ending the new one.
  return status.ended && status.epoch == record.epoch;
}

std::uint32_t AudioVoiceTable::NextEpoch(Record& record) {
  record.epoch = (record.epoch + 1) & AudioRenderer::kEpochMask;
  if (record.epoch == 0) record.epoch = 1;  // 0 is what an untouched slot reports
  return record.epoch;
}

// The clip is parked rather than dropped, since commands up to this sequence may still be waiting
// in the renderer. Clearing inUse makes the voice's handles stale.
void AudioVoiceTable::Release(int slot, std::uint64_t sequence) {
  Record& record = records_[static_cast<std::size_t>(slot)];
  record.inUse = false;
  if (record.clip) retired_.push_back(Retired{sequence, std::move(record.clip)});
  record.clip.reset();
}

// Takes the first slot that is free or has ended. If all are busy, the victim is the voice with
// the highest priority number, and the oldest among equals. For a request at 128, a worst voice at
// 200 or 128 is stolen, but one at 100 is kept and the result is -1.
int AudioVoiceTable::FindSlot(int priority) {
  int victim = -1;
  for (int slot = 0; slot < AudioSettings::kMaxVoices; ++slot) {
    const Record& record = records_[static_cast<std::size_t>(slot)];
    if (!record.inUse) return slot;
    if (HasEnded(slot, record)) {
      Release(slot, renderer_.SubmittedCount());
      return slot;
    }
    if (victim < 0) {
      victim = slot;
      continue;
    }
    const Record& worst = records_[static_cast<std::size_t>(victim)];
    if (record.priority > worst.priority || (record.priority == worst.priority && record.order < worst.order)) {
      victim = slot;
    }
  }
  if (victim < 0 || records_[static_cast<std::size_t>(victim)].priority < priority) return -1;
  VoiceHandle stolen{victim, records_[static_cast<std::size_t>(victim)].serial};
  Stop(stolen);
  return victim;
}

VoiceHandle AudioVoiceTable::Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                                   std::int64_t startFrame, std::int64_t delayFrames, int priority) {
  if (!clip || clip->samples() <= 0) return {};
  const int slot = FindSlot(priority);
  if (slot < 0) return {};
  Record& record = records_[static_cast<std::size_t>(slot)];
  AudioCommand command;
  command.type = AudioCommandType::StartVoice;
  command.slot = static_cast<std::uint16_t>(slot);
  command.epoch = NextEpoch(record);
  // The command carries a bare pointer; the shared pointer kept in the record, and later in
  // retired_, is what keeps the samples valid.
  command.samples = clip->data().data();
  command.frames = clip->samples();
  command.channels = clip->channels();
  // The upper bound is at least 0, because empty clips were turned away above.
  command.position = std::clamp<std::int64_t>(startFrame, 0, clip->samples() - 1);
  command.delayFrames = std::max<std::int64_t>(delayFrames, 0);
  command.params = params;
  if (renderer_.Submit(command) == 0) return {};
  // The slot is marked in use only once the command is accepted, so a failed submit leaves it free
  // for the next start.
  record.clip = std::move(clip);
  record.order = ++starts_;
  record.requested = command.position;
  // Makes handles from the slot's earlier voices fail in Find.
  record.serial += 1;
  record.priority = priority;
  record.inUse = true;
  return VoiceHandle{slot, record.serial};
}

void AudioVoiceTable::Stop(VoiceHandle& handle) {
  if (Record* record = Find(handle)) {
    AudioCommand command;
    command.type = AudioCommandType::StopVoice;
    command.slot = static_cast<std::uint16_t>(handle.slot);
    command.epoch = record->epoch;
    const std::uint64_t sequence = renderer_.Submit(command);
    if (sequence == 0) {
      // The mixer may go on reading this clip; never let it go while the device is open.
      stranded_.push_back(record->clip);
    }
    // Normally the clip waits for the stop command itself to be processed, after which the
    // renderer no longer needs it for this voice.
    Release(handle.slot, sequence == 0 ? renderer_.SubmittedCount() : sequence);
  }
  // Cleared even when the handle was already stale, so callers can stop twice or stop an empty
  // handle.
  handle = {};
}

void AudioVoiceTable::Seek(const VoiceHandle& handle, std::int64_t frame) {
  Record* record = Find(handle);
  if (record == nullptr) return;
  AudioCommand command;
  command.type = AudioCommandType::SeekVoice;
  command.slot = static_cast<std::uint16_t>(handle.slot);
  // A new epoch sets aside status from before the seek. After a seek to 24000, Position answers
  // 24000 until the renderer reports the new epoch.
  command.epoch = NextEpoch(*record);
  command.position = std::clamp<std::int64_t>(frame, 0, record->clip->samples() - 1);
  record->requested = command.position;
  (void)renderer_.Submit(command);
}

void AudioVoiceTable::Update(const VoiceHandle& handle, const VoiceParams& params) {
  // The command carries no epoch, so this check is what keeps an old handle from changing the
  // voice now in the slot.
  if (Find(handle) == nullptr) return;
  AudioCommand command;
  command.type = AudioCommandType::UpdateVoice;
  command.slot = static_cast<std::uint16_t>(handle.slot);
  command.params = params;
  (void)renderer_.Submit(command);
}

// True from the moment of the start, before the renderer has seen it, and also for a paused voice;
// AudioSource checks its own pause flag.
bool AudioVoiceTable::IsPlaying(const VoiceHandle& handle) const {
  const Record* record = Find(handle);
  return record != nullptr && !HasEnded(handle.slot, *record);
}

std::int64_t AudioVoiceTable::Position(const VoiceHandle& handle) const {
  const Record* record = Find(handle);
  if (record == nullptr) return 0;
  const VoiceStatus status = renderer_.ReadVoice(handle.slot);
  return status.epoch == record->epoch ? status.position : record->requested;
}

int AudioVoiceTable::ActiveCount() const {
  int count = 0;
  for (int slot = 0; slot < AudioSettings::kMaxVoices; ++slot) {
    const Record& record = records_[static_cast<std::size_t>(slot)];
    // Voices that ended since the last Collect are still in use but are not counted.
    if (record.inUse && !HasEnded(slot, record)) ++count;
  }
  return count;
}

// Counts references, not distinct clips: one clip playing in two voices counts twice.
std::size_t AudioVoiceTable::HeldClipCount() const {
  std::size_t count = retired_.size() + stranded_.size();
  for (const Record& record : records_) count += record.clip ? 1 : 0;
  return count;
}

void AudioVoiceTable::Collect() {
  for (int slot = 0; slot < AudioSettings::kMaxVoices; ++slot) {
    const Record& record = records_[static_cast<std::size_t>(slot)];
    if (record.inUse && HasEnded(slot, record)) Release(slot, renderer_.SubmittedCount());
  }
  const std::uint64_t processed = renderer_.ProcessedCount();
  // With 12 commands processed, clips retired at 10 and 12 go and one at 13 stays. If this was the
  // last reference, the clip is freed here, on the calling thread. Clips in stranded_ are left
  // alone.
  std::erase_if(retired_, [processed](const Retired& r) { return r.sequence <= processed; });
}

}  // namespace engine
