#pragma once
// Points the rig's game camera at the vehicle just spawned, and passes the run's start and end on to the game
// camera controller (which switches the camera state and zoom). It listens to the hub from the moment it wakes
// until it goes.
//
// The first one to wake is the singleton and survives scene loads. A later one removes its component, and its
// listeners go with it, so a start or end reaches the game camera once.

#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Subscription.h"

namespace crag {

class CameraManager : public engine::Behaviour {
 public:
  // The claimed manager as it is (null before one has woken); no scene search.
  [[nodiscard]] static CameraManager* Instance() { return instance.get(); }

  // Designer data: the rig's game camera.
  engine::Ref<engine::VirtualCamera> _gameDefaultCam;

  // The game camera follows and looks at `target`.
  void SetGameCameraTargets(engine::Transform* target);

  void Awake() override;

 private:
  static inline engine::Ref<CameraManager> instance;
  engine::SubscriptionSet hubListeners;
};

}  // namespace crag
