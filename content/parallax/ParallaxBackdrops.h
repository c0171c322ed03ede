#pragma once
// The game scene's backdrops: a ParallaxManager with one backdrop per stage, in stage index order, each following
// `zTarget` (the main camera, which always frames the vehicle in use, so nothing has to be re-bound when a run
// spawns a new vehicle).

namespace engine {
class GameObject;
class Transform;
}

namespace crag {

class CameraConfigSO;

engine::GameObject* BuildParallaxBackdrops(CameraConfigSO* camera, engine::Transform* zTarget);

}  // namespace crag
