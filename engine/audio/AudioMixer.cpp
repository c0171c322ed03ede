/*
 * Keeps a mixer's parameters in flat arrays with two values per group, volume in dB at index 2g
 * and pitch at 2g + 1, and sends the results to AudioSystem. Snapshots drive current_, either at
 * once or blended from from_ to to_ by Advance. SetFloat writes to override_ instead, which hides
 * current_ without stopping it. Value picks between the two and Apply passes the outcome on for
 * every group, so a change to either array must be followed by Apply.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

AudioMixer::AudioMixer(std::string name, const AudioMixerDefinition& definition, AudioSystem& system,
                       AudioMixerGroup* output)
    : Object(std::move(name)), system_(&system), output_(output), updateMode_(definition.updateMode) {
  // A parent is looked up among the groups already made, so the definition has to list it before
  // its children. Slot 0, used when a root has no output group, is the listener itself.
  for (const AudioMixerDefinition::Group& def : definition.groups) {
    const bool root = def.parent < 0;
    const AudioMixerGroup* parent = root ? output_ : groups_[static_cast<std::size_t>(def.parent)].get();
    const int parentSlot = parent != nullptr ? parent->slot() : 0;
    std::string path = root ? def.name : parent->path() + "/" + def.name;
    const int slot = system.RegisterGroup(parentSlot, this->name() + ":" + path);
    groups_.push_back(std::make_unique<AudioMixerGroup>(*this, def.name, std::move(path), slot));
    parents_.push_back(def.parent);
  }
  for (const AudioMixerDefinition::Snapshot& def : definition.snapshots) {
    snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(*this, def.name, def.values));
  }
  for (const AudioMixerDefinition::Exposed& def : definition.exposed) {
    exposed_.push_back({def.name, AudioMixerDefinition::PropertyIndex(def.group, def.property)});
  }
  // Value, Advance and the transitions index these arrays without checks, so all of them share
  // this size and each snapshot has to hold exactly two values per group.
  const std::size_t properties = groups_.size() * 2;
  target_ = snapshots_[static_cast<std::size_t>(definition.startSnapshot)].get();
  current_ = target_->values();
  current_.resize(properties, 0.f);
  from_ = current_;
  to_ = current_;
  override_.assign(properties, 0.f);
  overridden_.assign(properties, 0);
  Apply();
}

AudioMixer::~AudioMixer() = default;

AudioMixer* AudioMixer::Load(std::string_view name) {
  World* world = World::TryCurrent();
  if (world == nullptr) {
    Log::Error("Cannot load mixer '{}': no engine world is running", name);
    return nullptr;
  }
  return &world->System<AudioSystem>().LoadMixer(name);
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  const auto matches = [&](const AudioMixerGroup& group) {
    const std::string& path = group.path();
    if (subPath.empty() || path == subPath) return true;
    // The suffix must begin at a path separator: "SFX" matches "Master/SFX" but not
    // "Master/OldSFX".
    return path.size() > subPath.size() && path.ends_with(subPath) && path[path.size() - subPath.size() - 1] == '/';
  };
  std::vector<AudioMixerGroup*> found;
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    // Climbs from the group itself to its root and takes the group once if anything on the way
    // matches. With Master, Master/SFX and Master/SFX/UI, "SFX" gives the last two; an empty
    // subPath gives every group.
    for (int at = static_cast<int>(i); at >= 0; at = parents_[static_cast<std::size_t>(at)]) {
      if (matches(*groups_[static_cast<std::size_t>(at)])) {
        found.push_back(groups_[i].get());
        break;
      }
    }
  }
  return found;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
  for (const auto& snapshot : snapshots_) {
    if (snapshot->name() == name) return snapshot.get();
  }
  return nullptr;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view name) const {
  for (const Exposed& exposed : exposed_) {
    if (exposed.name == name) return &exposed;
  }
  return nullptr;
}

float AudioMixer::Value(int property) const {
  const auto i = static_cast<std::size_t>(property);
  return overridden_[i] ? override_[i] : current_[i];
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  const Exposed* exposed = FindExposed(name);
  if (exposed == nullptr) return false;
  if (!std::isfinite(value)) {
    Log::Warning("Mixer '{}': ignored a non-numeric value for '{}'", this->name(), name);
    return false;
  }
  const auto i = static_cast<std::size_t>(exposed->property);
  // Parity tells the kind and with it the clamping range: property 5 is the pitch of group 2.
  const auto property = exposed->property % 2 == 0 ? AudioMixerProperty::Volume : AudioMixerProperty::Pitch;
  override_[i] = ClampMixerValue(property, value);
  overridden_[i] = 1;
  Apply();
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  const Exposed* exposed = FindExposed(name);
  if (exposed == nullptr) return false;
  value = Value(exposed->property);
  return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
  const Exposed* exposed = FindExposed(name);
  if (exposed == nullptr) return false;
  // Dropping the flag is enough, since current_ has kept following the snapshots while it was
  // hidden.
  overridden_[static_cast<std::size_t>(exposed->property)] = 0;
  Apply();
  return true;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float timeToReach) {
  if (snapshot.audioMixer() != this) {
    Log::Error("Mixer '{}': snapshot '{}' belongs to another mixer", name(), snapshot.name());
    return;
  }
  std::copy(snapshot.values().begin(), snapshot.values().end(), to_.begin());
  target_ = &snapshot;
  BeginTransition(timeToReach);
}

void AudioMixer::TransitionToSnapshots(std::span<const AudioMixerSnapshot* const> snapshots,
                                       std::span<const float> weights, float timeToReach) {
  float sum = 0.f;
  const std::size_t count = std::min(snapshots.size(), weights.size());
  for (std::size_t s = 0; s < count; ++s) {
    // The negated comparison also catches NaN. All checks come before to_ is written, so a refused
    // call leaves a running transition as it was.
    if (snapshots[s] == nullptr || snapshots[s]->audioMixer() != this || !(weights[s] >= 0.f)) {
      Log::Error("Mixer '{}': a weighted transition names a foreign snapshot or a bad weight; ignored", name());
      return;
    }
    sum += weights[s];
  }
  // Covers empty lists as well as weights that are all zero, and keeps the division by `sum` below
  // valid.
  if (!(sum > 0.f)) {
    Log::Error("Mixer '{}': a weighted transition has no positive weight; ignored", name());
    return;
  }
  std::fill(to_.begin(), to_.end(), 0.f);
  for (std::size_t s = 0; s < count; ++s) {
    const std::vector<float>& values = snapshots[s]->values();
    // Volumes are averaged in dB, not as gains: -20 dB with weight 1 and 0 dB with weight 3 give
    // -5 dB.
    for (std::size_t p = 0; p < to_.size(); ++p) to_[p] += values[p] * (weights[s] / sum);
  }
  target_ = count == 1 ? snapshots[0] : nullptr;
  BeginTransition(timeToReach);
}

void AudioMixer::BeginTransition(float timeToReach) {
  // Starting from the present values lets a new transition take over from an unfinished one
  // without a jump.
  from_ = current_;
  elapsed_ = 0.f;
  duration_ = timeToReach;
  // A zero, negative or NaN time switches at once, so Advance never divides by such a duration.
  transitioning_ = timeToReach > 0.f;
  if (!transitioning_) current_ = to_;
  Apply();
}

void AudioMixer::Advance(float unscaledDeltaTime, float deltaTime) {
  if (!transitioning_) return;
  elapsed_ += updateMode_ == AudioMixerUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime;
  const float t = std::clamp(elapsed_ / duration_, 0.f, 1.f);
  // Linear in the stored units: from -40 to 0 dB over 2 s, 0.5 s gives t = 0.25 and -30 dB.
  for (std::size_t p = 0; p < current_.size(); ++p) current_[p] = from_[p] + (to_[p] - from_[p]) * t;
  if (t >= 1.f) {
    // Copied outright so that the end values are exact, free of rounding from the blend.
    current_ = to_;
    transitioning_ = false;
  }
  Apply();
}

void AudioMixer::Apply() {
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    const int volume = static_cast<int>(g) * 2;
    // Only the volume is converted, from dB to linear gain. The level is the group's own, without
    // that of its parents.
    system_->SetGroupLevel(groups_[g]->slot(), DecibelsToGain(Value(volume)), Value(volume + 1));
  }
}

void AudioMixerSnapshot::TransitionTo(float timeToReach) const {
  if (mixer_ != nullptr) mixer_->TransitionTo(*this, timeToReach);
}

}  // namespace engine
