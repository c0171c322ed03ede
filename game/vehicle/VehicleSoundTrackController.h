#pragma once
// Plays one engine sound track on its own source: for scenes that want an engine sound without the vehicle
// sound controller (showrooms).

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/vehicle/VehicleSoundTrackDataSO.h"

namespace crag {

class VehicleSoundTrackController : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<VehicleSoundTrackDataSO> track;

  void SetupTrack(VehicleSoundTrackDataSO* data);
};

}  // namespace crag
