#pragma once
// A vehicle's engine sound (assets/config/<name>.json):
//   { "clip": "engine_mid", "minPitch": 0.8, "maxPitch": 1.7, "attenuation": -4 }
// The clip loops; the pitch runs from minPitch at rest to maxPitch under full load; attenuation is the engine
// mixer's volume for this vehicle, in dB.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/Json.h"
#include "framework/utility/DirtyScriptableObject.h"

namespace crag {

class VehicleSoundTrackDataSO : public DirtyScriptableObject {
 public:
  std::shared_ptr<engine::AudioClip> clip;
  float minPitch = 0.8f;
  float maxPitch = 1.6f;
  float attenuation = 0.f;
};

inline void from_json(const engine::Json& json, VehicleSoundTrackDataSO& asset) {
  if (auto it = json.find("clip"); it != json.end() && it->is_string()) {
    asset.clip = engine::AudioClip::Load(it->get<std::string>());
  }
  asset.minPitch = json.value("minPitch", asset.minPitch);
  asset.maxPitch = json.value("maxPitch", asset.maxPitch);
  asset.attenuation = json.value("attenuation", asset.attenuation);
}

}  // namespace crag
