#pragma once
// The audio debug options as a configuration asset, so the vehicle sound and the audio controller share one set.

#include "engine/io/Json.h"
#include "framework/audio/AudioConfigVO.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class AudioConfigSO : public DirtyScriptableObject {
 public:
  AudioConfigVO data;

  [[nodiscard]] bool MuteEngineSounds() const { return data.MuteEngineSounds(); }
  [[nodiscard]] bool SoloEngineSounds() const { return data.SoloEngineSounds(); }
};

inline void from_json(const engine::Json& json, AudioConfigSO& asset) {
  if (auto it = json.find("data"); it != json.end()) it->get_to(asset.data);
}

}  // namespace crag
