/*
 * Adds a small turn to the local rotation each frame: 90 degrees per second over 0.02 s gives 1.8.
 */
#include "game/parallax/RotateScript.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/flow/GameTime.h"

namespace crag {

void RotateScript::Update() {
  // A zero axis gives no direction to turn about.
  if (rotationAxis == engine::Vector3::zero()) return;
  const float degrees = rotationSpeed * GameTime::UnscaledDeltaTime();
  transform()->SetLocalRotation(transform()->localRotation() * engine::Quaternion::AngleAxis(degrees, rotationAxis));
}

}  // namespace crag
