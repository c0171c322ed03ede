/*
 * Turns a damping time into the share of a gap to close in one step.
 */
#include "engine/camerarig/CameraStage.h"

#include <cmath>

namespace engine {

float CameraStage::DampFactor(float damping, float deltaTime, bool previousValid) {
  if (!previousValid || deltaTime < 0.0f || damping <= 0.0f) return 1.0f;
  constexpr float kLogResidual = -4.605170186f;  // ln(0.01)
  // With damping 1, a step of 0.5 leaves a tenth of the gap and two leave a hundredth, so the
  // outcome does not depend on the step size.
  return 1.0f - std::exp(kLogResidual * deltaTime / damping);
}

}  // namespace engine
