/*
 * Entering colliders set the camera state where a controller exists; the trigger event is raised
 * either way.
 */
#include "framework/camera/NorvaneCameraTestScript.h"

#include "framework/camera/NorvaneCameraController.h"

namespace crag {

void NorvaneCameraTestScript::OnTriggerEnter(engine::Collider* /*other*/) {
  if (NorvaneCameraController* controller = NorvaneCameraController::Instance()) controller->SetCamera(camType);
  triggerEvent.Invoke();
}

}  // namespace crag
