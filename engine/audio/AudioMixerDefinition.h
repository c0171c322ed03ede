#pragma once
// A mixer asset as authored (assets/audio/<name>.json): a tree of groups, each with a volume in dB and a pitch
// factor; the parameters scripts may set by name; and snapshots, each a full set of group values.
//
//   {
//     "output": { "mixer": "GameMixer", "group": "Music" },      // optional: feed another mixer's group
//     "updateMode": "UnscaledTime",                              // or "Normal" (transitions on game time)
//     "groups": [ { "name": "Master" },                          // the first group is the root
//                 { "name": "Music", "parent": "Master", "volume": -3 } ],
//     "exposed": [ { "name": "Volume", "group": "Master", "property": "volume" } ],   // or "pitch"
//     "snapshots": [ { "name": "Normal" },
//                    { "name": "Paused", "groups": { "Music": { "volume": -12 } } } ],
//     "startSnapshot": "Normal"                                  // default: the first snapshot
//   }
//
// A group's values not named in a snapshot are the group's own. Reading never fails: each problem is one error
// line naming the asset, and the faulty part is skipped, so the mixer still loads with everything else.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

namespace engine {

enum class AudioMixerUpdateMode : std::uint8_t {
  Normal,        // snapshot transitions follow game time (stop at time scale 0)
  UnscaledTime,  // follow real time, so a pause snapshot still arrives while the game is paused
};

enum class AudioMixerProperty : std::uint8_t { Volume, Pitch };

struct AudioMixerDefinition {
  struct Group {
    std::string name;
    int parent = -1;      // index into groups; parents come first
    float volume = 0.f;   // dB
    float pitch = 1.f;    // playback rate factor
  };
  struct Exposed {
    std::string name;
    int group = 0;
    AudioMixerProperty property = AudioMixerProperty::Volume;
  };
  struct Snapshot {
    std::string name;
    std::vector<float> values;  // PropertyIndex order, one value per group property
  };

  std::string outputMixer;
  std::string outputGroup;
  AudioMixerUpdateMode updateMode = AudioMixerUpdateMode::UnscaledTime;
  std::vector<Group> groups;        // never empty
  std::vector<Exposed> exposed;
  std::vector<Snapshot> snapshots;  // never empty
  int startSnapshot = 0;

  [[nodiscard]] static int PropertyIndex(int group, AudioMixerProperty property) {
    return group * 2 + (property == AudioMixerProperty::Pitch ? 1 : 0);
  }
  [[nodiscard]] int GroupIndex(std::string_view name) const;
};

// The fallback: one "Master" group at 0 dB and one snapshot.
[[nodiscard]] AudioMixerDefinition DefaultAudioMixerDefinition();
[[nodiscard]] AudioMixerDefinition ParseAudioMixerDefinition(const Json& json, std::string_view what);

[[nodiscard]] float ClampMixerValue(AudioMixerProperty property, float value);

}  // namespace engine
