/*
 * Looks the main camera up once at the start, then turns the object away from it on each update.
 */
#include "menus/garage/LookAtCam.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace crag {

void LookAtCam::Start() {
  if (engine::Camera* camera = engine::Camera::main()) cameraTransform = camera->transform();
}

void LookAtCam::Update() {
  if (!cameraTransform) return;
  const engine::Vector3 away = transform()->position() - cameraTransform->position();
  // Closer than 0.0001 units (1e-8 when squared) there is no usable direction to normalize.
  if (away.sqrMagnitude() < 1e-8f) return;
  transform()->SetRotation(engine::Quaternion::LookRotation(away.normalized(), cameraTransform->up()));
}

}  // namespace crag
