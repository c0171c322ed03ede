#pragma once
// The garage's 3D showroom in the game scene, behind the garage's screens: the room, the showroom helper with
// its two camera targets, the garage camera turned to follow them, and the vehicle model and pop-up templates
// (the vehicle carousel screen makes the models).
//
// The showroom stands away from the track, in its own hall off the start line, so the garage camera's glide
// into the run is short. It is hidden while a run is played: then nothing of it is drawn or updated.

namespace engine {
class VirtualCamera;
}

namespace crag {

class GarageObjectHelper;

// The camera target's place when the garage first shows: the showroom camera stands here, looking along +z.
struct ShowroomPlacement {
  static constexpr float CameraX = 60.f;
  static constexpr float CameraY = 5.f;
  static constexpr float CameraZ = -80.f;
  static constexpr float LookDrop = 1.8f;  // the camera looks this much down over the viewing distance
};

// `garageCamera` is the rig's garage view; it is made to stand on the camera target and look at the look target.
GarageObjectHelper* BuildGarageShowroom(engine::VirtualCamera* garageCamera);

}  // namespace crag
