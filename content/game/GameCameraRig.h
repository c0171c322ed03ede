#pragma once
// The game scene's cameras: the real camera with its brain, and the state-driven rig whose state machine follows
// "CameraState" (Start and End show the garage camera, Game and FreeCam the game camera), with the game camera
// controller on it. The garage camera is the rig's first child, the game camera (framing and noise) its second.

namespace engine {
class Transform;
class VirtualCamera;
}

namespace crag {

class CameraConfigSO;

struct GameCameraRig {
  engine::Transform* mainCamera = nullptr;     // the real camera, for what follows the view (the backdrops)
  engine::VirtualCamera* gameCamera = nullptr;  // for the camera targets to point at the vehicle
  engine::VirtualCamera* garageCamera = nullptr;  // the garage's view, for the showroom to steer
};

// The garage camera looks at `spot`; the game camera frames it too until a vehicle is spawned.
GameCameraRig BuildGameCameraRig(CameraConfigSO* config, engine::Transform* spot);

}  // namespace crag
