/*
 * Aims the game camera at a given target and relays run start and end from the hub to the camera
 * controller. Waking claims the shared instance first and subscribes afterwards, so a duplicate
 * leaves before it has any listener. Targets are set directly by the caller and need no hub.
 */
#include "game/flow/CameraManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/camera/NorvaneCameraController.h"
#include "game/flow/CragController.h"

namespace crag {

void CameraManager::Awake() {
  if (CameraManager* claimed = instance.get(); claimed && claimed != this) {
    engine::Destroy(this);
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
  CragController* hub = CragController::Instance();
  if (!hub) {
    engine::Log::Error("The camera targets on '{}' found no game-flow hub; the camera will not follow the run",
                       gameObject()->name());
    return;
  }
  hubListeners += hub->OnGameStart.Subscribe(
      [] {
        // Looked up at each event rather than captured, so a controller replaced since waking is
        // found and a missing one is skipped.
        if (NorvaneCameraController* camera = NorvaneCameraController::Instance()) camera->OnGameStart();
      },
      Key());
  hubListeners += hub->OnGameEnd.Subscribe(
      [] {
        if (NorvaneCameraController* camera = NorvaneCameraController::Instance()) camera->OnGameEnd();
      },
      Key());
}

void CameraManager::SetGameCameraTargets(engine::Transform* target) {
  engine::VirtualCamera* camera = _gameDefaultCam.get();
  if (!camera) {
    engine::Log::Error("The camera targets on '{}' have no game camera to point", gameObject()->name());
    return;
  }
  camera->follow = target;
  camera->lookAt = target;
}

}  // namespace crag
