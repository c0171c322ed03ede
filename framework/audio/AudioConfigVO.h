#pragma once
// Debug options of the vehicle's engine sound: mute it, or hear it alone. The vehicle sound reads both.

#include <string>

#include "engine/io/Json.h"
#include "framework/debugpanel/SROptionsBase.h"

namespace crag {

class AudioConfigVO : public SROptionsBase {
 public:
  [[nodiscard]] bool MuteEngineSounds() const { return _muteEngineSounds; }
  void SetMuteEngineSounds(bool value);
  [[nodiscard]] bool SoloEngineSounds() const { return _soloEngineSounds; }
  void SetSoloEngineSounds(bool value);

  void Reset() override { SROptionsBase::Reset(); }
  [[nodiscard]] std::string DisplayName() const override { return "Audio"; }

 protected:
  void DescribeOptions(Description& description) const override;

 private:
  friend void from_json(const engine::Json& json, AudioConfigVO& options);
  bool _muteEngineSounds = false;
  bool _soloEngineSounds = false;
};

void from_json(const engine::Json& json, AudioConfigVO& options);

}  // namespace crag
