/*
 * Holds the two engine sound switches, reports each change made through a setter by property name,
 * and describes them to the options panel.
 */
#include "framework/audio/AudioConfigVO.h"

namespace crag {

void AudioConfigVO::SetMuteEngineSounds(bool value) {
  _muteEngineSounds = value;
  OnPropertyChanged("MuteEngineSounds");
}

void AudioConfigVO::SetSoloEngineSounds(bool value) {
  _soloEngineSounds = value;
  OnPropertyChanged("SoloEngineSounds");
}

void AudioConfigVO::DescribeOptions(Description& description) const {
  // Uses the same names as the setters pass to OnPropertyChanged; keep both in step.
  description.AddProperty("MuteEngineSounds", &AudioConfigVO::MuteEngineSounds, &AudioConfigVO::SetMuteEngineSounds);
  description.AddProperty("SoloEngineSounds", &AudioConfigVO::SoloEngineSounds, &AudioConfigVO::SetSoloEngineSounds);
  description.AddAction("Reset", &AudioConfigVO::Reset);
}

void from_json(const engine::Json& json, AudioConfigVO& options) {
  // A missing key keeps the current value. The fields are written directly, so loading raises no
  // change notification.
  options._muteEngineSounds = json.value("_muteEngineSounds", options._muteEngineSounds);
  options._soloEngineSounds = json.value("_soloEngineSounds", options._soloEngineSounds);
}

}  // namespace crag
