/*
 * Drives a real camera from the virtual ones. ManualUpdate refreshes the top-level cameras, asks
 * CameraRigSystem for the best one, hands a change to the blender and writes the blended state to
 * the transform and the Camera. The system calls it for registered brains, and enabling or
 * disabling the component changes that registration.
 */
#include "engine/camerarig/CameraBrain.h"

#include "engine/camerarig/CameraRigSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// A missing camera gets an empty name, which can still match a wildcard side in customBlends.
std::string_view NameOf(const VirtualCameraBase* camera) {
  return camera && camera->gameObject() ? std::string_view(camera->gameObject()->name()) : std::string_view();
}
}  // namespace

CameraBrain::~CameraBrain() {
  // The world or the system may already be gone here, so both are tested. Unregistering again
  // after OnDisable finds no entry and does nothing.
  if (World* world = World::TryCurrent()) {
    if (auto* system = world->FindSystem<CameraRigSystem>()) system->Unregister(this);
  }
}

void CameraBrain::OnEnable() { gameObject()->world()->System<CameraRigSystem>().Register(this); }

void CameraBrain::OnDisable() {
  if (auto* system = gameObject()->world()->FindSystem<CameraRigSystem>()) system->Unregister(this);
}

Camera* CameraBrain::OutputCamera() const { return GetComponent<Camera>(); }

void CameraBrain::ManualUpdate() {
  CameraRigSystem& system = gameObject()->world()->System<CameraRigSystem>();
  Camera* camera = OutputCamera();
  CameraUpdateContext context;
  context.deltaTime = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  context.aspect = camera ? camera->aspect() : Screen::aspect();
  context.orthographic = camera && camera->orthographic();
  context.worldUp = worldUp;
  // This comes before the choice and the blend, so that the blender reads states updated for this
  // frame.
  system.UpdateTopLevelCameras(context);

  VirtualCameraBase* live = system.HighestPriorityCamera();
  VirtualCameraBase* previous = blender_.live();
  if (live != previous) {
    // The switch precedes the event, so listeners already get the new camera from
    // ActiveVirtualCamera.
    blender_.SetLive(live, customBlends.Find(NameOf(previous), NameOf(live), defaultBlend));
    cameraActivatedEvent.Invoke(live, previous);
  }
  if (!blender_.Update(context.deltaTime, output_)) return;
  transform()->SetPositionAndRotation(output_.FinalPosition(), output_.FinalRotation());
  if (camera) output_.lens.ApplyTo(*camera);
}

}  // namespace engine
