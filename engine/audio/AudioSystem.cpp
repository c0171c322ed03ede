/*
 * Connects the game's sources and mixers to the renderer that mixes them. Loading a mixer first
 * loads the mixer it feeds, so group slots and mixerOrder_ both run from parents to children.
 * Level changes only mark the groups dirty; SyncGroups multiplies them down the tree and submits
 * what differs from the last values sent. At each frame end snapshots advance, levels are synced,
 * the voices move on if no device does it, and ended voices are collected, in that order.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// A clock jump (a long hitch, the app back from the background) mixes at most this much on the main thread.
constexpr double kMaxCatchUpSeconds = 10.0;

}  // namespace

// voices_ keeps a reference to the renderer, so renderer_ must stay declared before it.
AudioSystem::AudioSystem(World& world)
    : world_(world), renderer_(std::make_unique<AudioRenderer>()), voices_(*renderer_) {
  groups_.reserve(AudioSettings::kMaxGroups);
  groups_.push_back({});  // slot 0: straight to the listener
  const bool virtualClock = dynamic_cast<const VirtualClock*>(&world_.GetClock()) != nullptr;
  // The device is tried last, and only in a window on a real clock. If Open fails, output_ stays
  // MainThread and the frame end drives the voices instead.
  if (!Application::isHeadless() && !virtualClock && device_.Open(*renderer_)) output_ = Output::Device;
  renderer_->SetConsumerIsCaller(output_ == Output::MainThread);
}

AudioSystem::~AudioSystem() {
  // Stop the audio thread before the voices, mixers and clips it reads go away (members die after this body).
  device_.Close();
}

AudioSystem* AudioSystem::Current() {
  World* world = World::TryCurrent();
  return world ? &world->System<AudioSystem>() : nullptr;
}

// Counts frames rendered, not wall time: 96000 frames are 2 seconds.
double AudioSystem::dspTime() const {
  return static_cast<double>(renderer_->RenderedFrames()) / AudioSettings::kOutputSampleRate;
}

// May return null, also from the cache. A name that fails the check is never made into a path.
std::shared_ptr<AudioClip> AudioSystem::LoadClip(std::string_view name) {
  std::string key(name);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  if (!IsPlainFileName(name)) {
    Log::Error("Cannot load sound '{}': not a plain file name", name);
  } else {
    clip = AudioClip::LoadWavFile(AssetDatabase::AssetRoot() / "sounds" / (key + ".wav"));
    if (clip) clip->SetName(key);
  }
  // A failure is remembered too, so a missing sound costs one error line, not one per play.
  clips_.emplace(key, clip);
  return clip;
}

// The returned reference stays valid as more mixers load, because the map owns each mixer through
// a pointer and a rehash moves only the pointers.
AudioMixer& AudioSystem::LoadMixer(std::string_view name) {
  std::string key(name);
  if (auto it = mixers_.find(key); it != mixers_.end()) return *it->second;

  AudioMixerDefinition definition;
  if (!IsPlainFileName(name)) {
    Log::Error("Cannot load mixer '{}': not a plain file name; using a single Master group", name);
    definition = DefaultAudioMixerDefinition();
  } else {
    const auto path = AssetDatabase::AssetRoot() / "audio" / (key + ".json");
    if (std::optional<Json> json = ReadJsonFile(path)) {
      definition = ParseAudioMixerDefinition(*json, key);
    } else {
      if (!std::filesystem::exists(path)) Log::Error("Cannot load mixer '{}': no file {}", name, path.string());
      Log::Error("Mixer '{}' falls back to a single Master group", name);
      definition = DefaultAudioMixerDefinition();
    }
  }

  AudioMixerGroup* output = nullptr;
  if (!definition.outputMixer.empty()) {
    // A mixer enters mixers_ only once it is built, so the cache cannot stop a loop;
    // loadingMixers_ holds the chain being resolved. With A feeding B and B feeding A, loading A
    // pushes A and loads B. B finds A in the chain and plays to the listener, then A feeds B.
    const bool cycle = definition.outputMixer == key || std::find(loadingMixers_.begin(), loadingMixers_.end(),
                                                                  definition.outputMixer) != loadingMixers_.end();
    if (cycle) {
      Log::Error("Mixer '{}': its output '{}' leads back to itself; it plays to the listener", name,
                 definition.outputMixer);
    } else {
      loadingMixers_.push_back(key);
      AudioMixer& target = LoadMixer(definition.outputMixer);
      loadingMixers_.pop_back();
      const std::vector<AudioMixerGroup*> matches =
          target.FindMatchingGroups(definition.outputGroup.empty() ? std::string_view{} : definition.outputGroup);
      if (matches.empty()) {
        Log::Error("Mixer '{}': output mixer '{}' has no group '{}'; feeding its root", name, definition.outputMixer,
                   definition.outputGroup);
        output = target.FindMatchingGroups({}).front();
      } else {
        output = matches.front();
      }
    }
  }
  // Built only after its output has loaded, so the groups it feeds already have lower slots, as
  // SyncGroups requires.
  auto mixer = std::make_unique<AudioMixer>(key, definition, *this, output);
  AudioMixer& ref = *mixer;
  mixers_.emplace(std::move(key), std::move(mixer));
  // The nested load has already added the output mixer, which keeps outputs ahead of the mixers
  // that feed them.
  mixerOrder_.push_back(&ref);
  return ref;
}

int AudioSystem::RegisterGroup(int parentSlot, std::string_view what) {
  // Slot 0 counts towards the limit, which leaves 127 slots for groups.
  if (static_cast<int>(groups_.size()) >= AudioSettings::kMaxGroups) {
    Log::Error("Audio: more than {} mixer groups; '{}' plays to the listener", AudioSettings::kMaxGroups - 1, what);
    return 0;
  }
  GroupSlot slot;
  // A parent must already be registered, so its slot is always below the new one. Anything else
  // falls back to the listener.
  slot.parent = parentSlot >= 0 && parentSlot < static_cast<int>(groups_.size()) ? parentSlot : 0;
  groups_.push_back(slot);
  groupsDirty_ = true;
  return static_cast<int>(groups_.size()) - 1;
}

void AudioSystem::SetGroupLevel(int slot, float gain, float pitch) {
  // Slot 0 is refused, so groups that got it because the slots ran out cannot change the level of
  // everything else.
  if (slot <= 0 || slot >= static_cast<int>(groups_.size())) return;
  GroupSlot& group = groups_[static_cast<std::size_t>(slot)];
  if (group.gain == gain && group.pitch == pitch) return;
  group.gain = gain;
  group.pitch = pitch;
  groupsDirty_ = true;
}

void AudioSystem::SyncGroups() {
  if (!groupsDirty_) return;
  // Cleared before the loop, so that a failed submit below can set it again.
  groupsDirty_ = false;
  // Slots are made parents first (a mixer's outputs load before it), so one pass in slot order suffices.
  std::array<float, AudioSettings::kMaxGroups> gain{};
  std::array<float, AudioSettings::kMaxGroups> pitch{};
  gain[0] = 1.f;
  pitch[0] = 1.f;
  for (std::size_t i = 1; i < groups_.size(); ++i) {
    GroupSlot& group = groups_[i];
    const auto parent = static_cast<std::size_t>(group.parent);
    // The parent's entry is already its effective gain: 0.5 under a parent at 0.5 gives 0.25.
    gain[i] = group.gain * gain[parent];
    pitch[i] = group.pitch * pitch[parent];
    // Compares effective levels, so a change to a parent also reaches children whose own level
    // stayed the same.
    if (gain[i] == group.sentGain && pitch[i] == group.sentPitch) continue;
    AudioCommand command;
    command.type = AudioCommandType::SetGroup;
    command.slot = static_cast<std::uint16_t>(i);
    command.gain = gain[i];
    command.pitch = pitch[i];
    if (renderer_->Submit(command) == 0) {
      groupsDirty_ = true;  // try again next frame
      continue;
    }
    // Recorded only after the submit was accepted; otherwise the retry would see no difference and
    // skip the group.
    group.sentGain = gain[i];
    group.sentPitch = pitch[i];
  }
}

void AudioSystem::SendListener() {
  AudioCommand command;
  command.type = AudioCommandType::SetListener;
  command.gain = listenerVolume_;
  command.listenerPaused = listenerPaused_;
  command.outputPaused = applicationPaused_;
  (void)renderer_->Submit(command);
}

void AudioSystem::SetListenerPause(bool paused) {
  if (listenerPaused_ == paused) return;
  listenerPaused_ = paused;
  SendListener();
}

void AudioSystem::SetListenerVolume(float volume) {
  // A volume that is not finite becomes 1, unlike AudioSource::SetVolume, which ignores it.
  const float clamped = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 1.f;
  if (listenerVolume_ == clamped) return;
  listenerVolume_ = clamped;
  SendListener();
}

void AudioSystem::RenderForTest(float* out, int frames) {
  if (frames <= 0) return;
  if (output_ == Output::Device) {
    Log::Error("Audio: RenderForTest needs main-thread output, but a device is open");
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * AudioSettings::kOutputChannels, 0.f);
    return;
  }
  SyncGroups();
  renderer_->Render(out, frames);
  voices_.Collect();
}

void AudioSystem::OnFrameEnd() {
  const TimeState& time = world_.TimeData();
  for (AudioMixer* mixer : mixerOrder_) mixer->Advance(time.unscaledDeltaTime, time.deltaTime);
  SyncGroups();
  if (output_ == Output::MainThread) {
    constexpr double kMaxPending = kMaxCatchUpSeconds * AudioSettings::kOutputSampleRate;
    const double due = static_cast<double>(time.unscaledDeltaTime) * AudioSettings::kOutputSampleRate;
    // A 60 Hz frame is due 800 samples. The cap is 480000, ten seconds' worth.
    pendingFrames_ = std::min(pendingFrames_ + due, kMaxPending);
    const auto frames = static_cast<std::int64_t>(std::floor(pendingFrames_));
    // The fraction carries over, so rounding down loses no time: 484.8 due advances 484 and leaves
    // 0.8, and another 484.8 then makes 485.
    pendingFrames_ -= static_cast<double>(frames);
    renderer_->Advance(static_cast<int>(frames));  // at most kMaxPending: no device plays these samples
  }
  voices_.Collect();
}

void AudioSystem::OnApplicationPause(bool paused) {
  // Kept apart from the listener's pause, so returning to the app does not undo a pause the game
  // set.
  applicationPaused_ = paused;
  SendListener();
}

}  // namespace engine
