/*
 * Multiplies rate by frame time, so speed 10 with a value of 9 turns 90 degrees each second.
 */
#include "samples/vehicles/ObjectRotator.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace crag::samples {

void ObjectRotator::Update() {
  const float step = rotationSpeed * engine::Time::deltaTime();
  transform()->Rotate({rotationValues.x * step, rotationValues.y * step, rotationValues.z * step});
}

}  // namespace crag::samples
