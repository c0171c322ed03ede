#pragma once
// Keeps its object turned to the main camera every frame (the name and price boards over the showroom models).
// A world-space canvas shows its front to a camera looking along the canvas's forward, so the object's forward
// is turned along the line from the camera to the object.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace crag {

class LookAtCam : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  engine::Ref<engine::Transform> cameraTransform;
};

}  // namespace crag
