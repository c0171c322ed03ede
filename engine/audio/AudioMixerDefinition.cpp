/*
 * Turns a mixer's JSON into an AudioMixerDefinition, and supplies the single-group fallback.
 * ParseAudioMixerDefinition reads the output and update mode, then groups, exposed parameters and
 * snapshots, in that order, because the last two turn group names into indices through GroupIndex.
 * A faulty entry logs an error and is dropped or left at its default. Whatever the input, the
 * result has at least one group, one snapshot and a start index that fits.
 */
#include "engine/audio/AudioMixerDefinition.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/AudioSettings.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Pitch is a factor, so its floor stays above zero: an authored 0 or negative pitch becomes 0.01.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 10.f;

// The layout must match PropertyIndex: group g has its volume at 2g and its pitch at 2g + 1. A
// second group at -3 dB and pitch 1 fills values[2] = -3 and values[3] = 1. Call it once the
// groups are final, since their count sets the size.
std::vector<float> GroupDefaults(const AudioMixerDefinition& def) {
  std::vector<float> values(def.groups.size() * 2);
  for (std::size_t g = 0; g < def.groups.size(); ++g) {
    values[g * 2] = def.groups[g].volume;
    values[g * 2 + 1] = def.groups[g].pitch;
  }
  return values;
}

// A string member, or empty (with an error line when present but not a string).
std::string StringField(const Json& object, const char* key, std::string_view what, std::string_view where) {
  auto it = object.find(key);
  if (it == object.end()) return {};
  if (!it->is_string()) {
    Log::Error("Mixer '{}': {} \"{}\" is not a string", what, where, key);
    return {};
  }
  return it->get<std::string>();
}

// Reads an optional number member into `value`, clamped for its property.
void NumberField(const Json& object, const char* key, AudioMixerProperty property, float& value, std::string_view what,
                 std::string_view where) {
  auto it = object.find(key);
  if (it == object.end()) return;
  // NaN has to be caught here, because std::clamp would hand it back unchanged. On this path
  // `value` is not written, so the caller's default stands.
  if (!it->is_number() || !std::isfinite(it->get<double>())) {
    Log::Error("Mixer '{}': {} \"{}\" is not a number", what, where, key);
    return;
  }
  value = ClampMixerValue(property, it->get<float>());
}

// Ignores case, so "Volume" and "PITCH" match. `out` is written only on success.
bool ParseProperty(const std::string& text, AudioMixerProperty& out) {
  std::string lower = text;
  // The lambda takes unsigned char because std::tolower is undefined for negative char values
  // other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "volume") {
    out = AudioMixerProperty::Volume;
    return true;
  }
  if (lower == "pitch") {
    out = AudioMixerProperty::Pitch;
    return true;
  }
  return false;
}

// Appends the valid groups in file order. A parent must already be in def.groups, so its index is
// lower than its child's and the tree cannot hold a cycle. May leave the list empty; the caller
// then adds a root.
void ParseGroups(const Json& json, AudioMixerDefinition& def, std::string_view what) {
  auto it = json.find("groups");
  if (it == json.end() || !it->is_array() || it->empty()) {
    Log::Error("Mixer '{}' has no \"groups\" list; it gets a single Master group", what);
    return;
  }
  for (const Json& entry : *it) {
    if (!entry.is_object()) {
      Log::Error("Mixer '{}': a group entry is not an object; skipped", what);
      continue;
    }
    AudioMixerDefinition::Group group;
    group.name = StringField(entry, "name", what, "a group's");
    // '/' separates the names in a group's path ("Master/SFX/Engine"), so a name containing it
    // would make paths ambiguous.
    if (group.name.empty() || group.name.find('/') != std::string::npos) {
      Log::Error("Mixer '{}': a group has no usable name (non-empty, without '/'); skipped", what);
      continue;
    }
    if (def.GroupIndex(group.name) >= 0) {
      Log::Error("Mixer '{}': group '{}' is defined twice; the second is skipped", what, group.name);
      continue;
    }
    const std::string parent = StringField(entry, "parent", what, "group '" + group.name + "'");
    // Tests the accepted groups, not the entry's place in the list: if the first entry was
    // skipped, the next valid one becomes the root and keeps parent -1.
    if (def.groups.empty()) {
      if (!parent.empty()) {
        Log::Error("Mixer '{}': the first group '{}' is the root; its parent is ignored", what, group.name);
      }
    } else {
      // A missing parent, a later group and the group's own name all give -1 here, since this
      // group is not in the list yet. Each ends up under the root.
      group.parent = def.GroupIndex(parent);
      if (group.parent < 0) {
        Log::Error("Mixer '{}': group '{}' names no earlier group as its parent; placed under '{}'", what, group.name,
                   def.groups[0].name);
        group.parent = 0;
      }
    }
    NumberField(entry, "volume", AudioMixerProperty::Volume, group.volume, what, "group '" + group.name + "'");
    NumberField(entry, "pitch", AudioMixerProperty::Pitch, group.pitch, what, "group '" + group.name + "'");
    // Checked after the entry has passed the other tests, so skipped entries do not use up the
    // limit. Parameters and snapshots that name a group dropped here are later reported as naming
    // an unknown group.
    if (static_cast<int>(def.groups.size()) >= AudioSettings::kMaxGroups) {
      Log::Error("Mixer '{}': more than {} groups; '{}' and later ones are skipped", what, AudioSettings::kMaxGroups,
                 group.name);
      break;
    }
    def.groups.push_back(std::move(group));
  }
}

// An entry is stored only if it passes the whole chain below, and the first test it fails picks
// the error line. Only parameter names must be unique: two names may expose the same group
// property.
void ParseExposed(const Json& json, AudioMixerDefinition& def, std::string_view what) {
  auto it = json.find("exposed");
  if (it == json.end()) return;
  if (!it->is_array()) {
    Log::Error("Mixer '{}': \"exposed\" is not a list", what);
    return;
  }
  for (const Json& entry : *it) {
    if (!entry.is_object()) {
      Log::Error("Mixer '{}': an exposed parameter is not an object; skipped", what);
      continue;
    }
    AudioMixerDefinition::Exposed exposed;
    exposed.name = StringField(entry, "name", what, "an exposed parameter's");
    const std::string group = StringField(entry, "group", what, "parameter '" + exposed.name + "'");
    const std::string property = StringField(entry, "property", what, "parameter '" + exposed.name + "'");
    exposed.group = def.GroupIndex(group);
    if (exposed.name.empty()) {
      Log::Error("Mixer '{}': an exposed parameter has no name; skipped", what);
    } else if (std::any_of(def.exposed.begin(), def.exposed.end(),
                           [&](const auto& e) { return e.name == exposed.name; })) {
      Log::Error("Mixer '{}': parameter '{}' is exposed twice; the second is skipped", what, exposed.name);
    } else if (exposed.group < 0) {
      Log::Error("Mixer '{}': parameter '{}' names unknown group '{}'; skipped", what, exposed.name, group);
    } else if (!ParseProperty(property, exposed.property)) {
      Log::Error("Mixer '{}': parameter '{}' has property '{}' (volume or pitch); skipped", what, exposed.name,
                 property);
    } else {
      // The last condition has already filled exposed.property, so the entry is complete.
      def.exposed.push_back(std::move(exposed));
    }
  }
}

// Needs the final group list. Leaves at least one snapshot and a startSnapshot that is a valid
// index.
void ParseSnapshots(const Json& json, AudioMixerDefinition& def, std::string_view what) {
  auto it = json.find("snapshots");
  // Does not return here: the fallback snapshot and the start snapshot below still have to be
  // handled.
  if (it != json.end() && !it->is_array()) Log::Error("Mixer '{}': \"snapshots\" is not a list", what);
  if (it != json.end() && it->is_array()) {
    for (const Json& entry : *it) {
      if (!entry.is_object()) {
        Log::Error("Mixer '{}': a snapshot is not an object; skipped", what);
        continue;
      }
      AudioMixerDefinition::Snapshot snapshot;
      snapshot.name = StringField(entry, "name", what, "a snapshot's");
      if (snapshot.name.empty()) {
        Log::Error("Mixer '{}': a snapshot has no name; skipped", what);
        continue;
      }
      if (std::any_of(def.snapshots.begin(), def.snapshots.end(),
                      [&](const auto& s) { return s.name == snapshot.name; })) {
        Log::Error("Mixer '{}': snapshot '{}' is defined twice; the second is skipped", what, snapshot.name);
        continue;
      }
      // Begins with every group's own values, and the entry then replaces those it names; nothing
      // is added up. With Master at 0 dB and Music at -3 dB, a snapshot setting Music to -12 holds
      // {0, 1, -12, 1}.
      snapshot.values = GroupDefaults(def);
      if (auto groups = entry.find("groups"); groups != entry.end()) {
        if (!groups->is_object()) {
          Log::Error("Mixer '{}': snapshot '{}' has a \"groups\" that is not an object", what, snapshot.name);
        } else {
          for (const auto& [name, values] : groups->items()) {
            const int g = def.GroupIndex(name);
            if (g < 0 || !values.is_object()) {
              Log::Error("Mixer '{}': snapshot '{}' sets unknown group '{}' (or not an object); skipped", what,
                         snapshot.name, name);
              continue;
            }
            const std::string where = "snapshot '" + snapshot.name + "' group '" + name + "'";
            // Writes straight into the snapshot's slot, so an absent or unusable number leaves the
            // group's own value there.
            NumberField(values, "volume", AudioMixerProperty::Volume,
                        snapshot.values[static_cast<std::size_t>(g) * 2], what, where);
            NumberField(values, "pitch", AudioMixerProperty::Pitch,
                        snapshot.values[static_cast<std::size_t>(g) * 2 + 1], what, where);
          }
        }
      }
      def.snapshots.push_back(std::move(snapshot));
    }
  }
  // Covers an absent list, an empty one and one whose entries were all skipped.
  if (def.snapshots.empty()) def.snapshots.push_back({"Snapshot", GroupDefaults(def)});

  const std::string start = StringField(json, "startSnapshot", what, "the");
  if (!start.empty()) {
    auto found =
        std::find_if(def.snapshots.begin(), def.snapshots.end(), [&](const auto& s) { return s.name == start; });
    if (found == def.snapshots.end()) {
      Log::Error("Mixer '{}': start snapshot '{}' does not exist; starting with '{}'", what, start,
                 def.snapshots[0].name);
    } else {
      // Counts accepted snapshots, not JSON entries: if the first of three was skipped, the third
      // has index 1. Without a match the index stays 0, the first accepted one.
      def.startSnapshot = static_cast<int>(found - def.snapshots.begin());
    }
  }
}

}  // namespace

// Linear and case-sensitive. Returns -1 for an unknown name, so test the result before using it as
// an index.
int AudioMixerDefinition::GroupIndex(std::string_view name) const {
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Out-of-range values move to the nearest limit: pitch 25 becomes 10. NaN comes back as NaN, so
// callers must filter it first, as NumberField does.
float ClampMixerValue(AudioMixerProperty property, float value) {
  if (property == AudioMixerProperty::Volume) {
    return std::clamp(value, AudioSettings::kMinDecibels, AudioSettings::kMaxDecibels);
  }
  return std::clamp(value, kMinPitch, kMaxPitch);
}

AudioMixerDefinition DefaultAudioMixerDefinition() {
  AudioMixerDefinition def;
  def.groups.push_back({"Master", -1, 0.f, 1.f});
  // Must follow the group's push_back, because GroupDefaults reads def.groups; here it gives {0,
  // 1}.
  def.snapshots.push_back({"Snapshot", GroupDefaults(def)});
  return def;
}

AudioMixerDefinition ParseAudioMixerDefinition(const Json& json, std::string_view what) {
  if (!json.is_object()) {
    Log::Error("Mixer '{}' is not a JSON object; using a single Master group", what);
    return DefaultAudioMixerDefinition();
  }
  AudioMixerDefinition def;
  if (auto output = json.find("output"); output != json.end()) {
    if (!output->is_object()) {
      Log::Error("Mixer '{}': \"output\" is not an object; it plays straight to the listener", what);
    } else {
      // Only the names are stored; nothing here checks that such a mixer or group exists.
      def.outputMixer = StringField(*output, "mixer", what, "the output's");
      def.outputGroup = StringField(*output, "group", what, "the output's");
    }
  }
  // Unlike an exposed property, the mode must match in case. An absent member or "UnscaledTime"
  // keeps the struct's default without an error.
  if (auto mode = json.find("updateMode"); mode != json.end()) {
    if (mode->is_string() && mode->get<std::string>() == "Normal") {
      def.updateMode = AudioMixerUpdateMode::Normal;
    } else if (!(mode->is_string() && mode->get<std::string>() == "UnscaledTime")) {
      Log::Error("Mixer '{}': \"updateMode\" is neither \"Normal\" nor \"UnscaledTime\"; using UnscaledTime", what);
    }
  }
  ParseGroups(json, def, what);
  // Has to come before the next two calls, so that parameters and snapshots naming "Master"
  // resolve and the snapshot values are not empty.
  if (def.groups.empty()) def.groups.push_back({"Master", -1, 0.f, 1.f});
  ParseExposed(json, def, what);
  ParseSnapshots(json, def, what);
  return def;
}

}  // namespace engine
