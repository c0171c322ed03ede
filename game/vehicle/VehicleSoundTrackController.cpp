/*
 * Stops its audio source, swaps in the given track's clip and plays it.
 */
#include "game/vehicle/VehicleSoundTrackController.h"

namespace crag {

void VehicleSoundTrackController::SetupTrack(VehicleSoundTrackDataSO* data) {
  track = data;
  engine::AudioSource* source = audioSource.get();
  if (!source || !data) return;
  source->Stop();
  source->SetClip(data->clip);
  source->Play();
}

}  // namespace crag
