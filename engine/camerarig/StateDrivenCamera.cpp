/*
 * Updates the enabled child cameras, picks one by animator state or priority, and passes the
 * choice to a blender whose output becomes this camera's state. The children must be refreshed
 * first, because the priority fallback in Choose reads the list that ChildCameras fills.
 */
#include "engine/camerarig/StateDrivenCamera.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
std::string_view NameOf(const VirtualCameraBase* camera) {
  return camera && camera->gameObject() ? std::string_view(camera->gameObject()->name()) : std::string_view();
}
}  // namespace

void StateDrivenCamera::AddInstruction(std::string_view state, VirtualCameraBase* camera) {
  instructions.push_back({AnimatorHash(state), camera});
}

// The returned reference is to a shared member, which the next call refills.
const std::vector<VirtualCameraBase*>& StateDrivenCamera::ChildCameras() {
  children_.clear();
  for (Transform* child : transform()->children()) {
    auto* camera = child->gameObject()->GetComponent<VirtualCameraBase>();
    if (camera && camera->isActiveAndEnabled()) children_.push_back(camera);
  }
  return children_;
}

VirtualCameraBase* StateDrivenCamera::Choose() const {
  if (const Animator* animator = animatedTarget.get()) {
    const AnimatorStateInfo state = animator->GetNextAnimatorStateInfo();
    for (const Instruction& i : instructions) {
      if (i.stateHash != state.shortNameHash && i.stateHash != state.fullPathHash) continue;
      VirtualCameraBase* camera = i.camera.get();
      // An instruction whose camera is gone, disabled or under another parent is passed over, and
      // a later one for the same state can still match.
      if (camera && camera->isActiveAndEnabled() && camera->ParentCamera() == this) return camera;
    }
  }
  VirtualCameraBase* best = nullptr;
  for (VirtualCameraBase* c : children_) {
    // The strict comparison keeps the earlier sibling on a tie: priorities 10, 20, 20 pick the
    // second child.
    if (!best || c->priority > best->priority) best = c;
  }
  return best;
}

void StateDrivenCamera::ComputeState(RigCameraState& state, const CameraUpdateContext& context) {
  for (VirtualCameraBase* child : ChildCameras()) child->UpdateCameraState(context);
  VirtualCameraBase* chosen = Choose();
  if (chosen != blender_.live()) {
    // The blend is looked up before SetLive, while live() is still the outgoing camera.
    const CameraBlendDefinition& blend = customBlends.Find(NameOf(blender_.live()), NameOf(chosen), defaultBlend);
    blender_.SetLive(chosen, blend);
  }
  RigCameraState out;
  if (blender_.Update(context.deltaTime, out)) {
    state = out;
    return;
  }
  state = RigCameraState{};
  state.position = transform()->position();
  state.rotation = transform()->rotation();
}

}  // namespace engine
