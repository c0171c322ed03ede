/*
 * Builds the frame's state from the camera's own transform and lens, runs the enabled stages over
 * it in stage order, and writes the placement back to the transform.
 */
#include "engine/camerarig/VirtualCamera.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace engine {

void VirtualCamera::ComputeState(RigCameraState& state, const CameraUpdateContext& context) {
  Transform* t = transform();
  state = RigCameraState{};
  state.position = t->position();
  state.rotation = t->rotation();
  state.lens = lens;

  // GetComponents appends to the vector, so without this clear last frame's stages would run
  // again.
  stages_.clear();
  gameObject()->GetComponents(stages_);
  // Insertion sort by stage: a handful of items, stable, and no scratch buffer (std::stable_sort would allocate).
  for (std::size_t i = 1; i < stages_.size(); ++i) {
    for (std::size_t j = i; j > 0 && stages_[j]->Stage() < stages_[j - 1]->Stage(); --j)
      std::swap(stages_[j], stages_[j - 1]);
  }
  for (CameraStage* stage : stages_) {
    if (stage->isActiveAndEnabled()) stage->MutateCameraState(state, *this, context, PreviousStateIsValid());
  }
  if (t->position() != state.position || t->rotation() != state.rotation) {
    t->SetPositionAndRotation(state.position, state.rotation);
  }
}

}  // namespace engine
