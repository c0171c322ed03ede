#pragma once
// A test trigger: a collider entering it switches the game camera to its state and raises its event.

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "framework/camera/CameraState.h"

namespace crag {

class NorvaneCameraTestScript : public engine::Behaviour {
 public:
  CameraState camType = CameraState::FreeCam;
  engine::Event<> triggerEvent;

  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace crag
