/*
 * Limits ComputeState to one run per frame number and registers the camera with the rig system
 * while it is enabled.
 */
#include "engine/camerarig/VirtualCameraBase.h"

#include "engine/camerarig/CameraRigSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

VirtualCameraBase::~VirtualCameraBase() {
  if (World* world = World::TryCurrent()) {
    if (auto* system = world->FindSystem<CameraRigSystem>()) system->Unregister(this);
  }
}

void VirtualCameraBase::UpdateCameraState(const CameraUpdateContext& context) {
  const int frame = Time::frameCount();
  if (updatedFrame_ == frame) return;
  // Marked before computing, so a nested call in the same frame returns at once.
  updatedFrame_ = frame;
  ComputeState(state_, context);
  // Set only after ComputeState, so stages see false during the first update after enabling.
  previousStateValid_ = true;
}

VirtualCameraBase* VirtualCameraBase::ParentCamera() const {
  const Transform* parent = transform()->parent();
  // The search starts at the parent so the camera cannot find itself.
  return parent ? parent->gameObject()->GetComponentInParent<VirtualCameraBase>(/*includeInactive=*/true) : nullptr;
}

void VirtualCameraBase::OnEnable() {
  previousStateValid_ = false;
  CameraRigSystem& system = gameObject()->world()->System<CameraRigSystem>();
  activation_ = system.NextActivation();
  system.Register(this);
}

void VirtualCameraBase::OnDisable() {
  if (auto* system = gameObject()->world()->FindSystem<CameraRigSystem>()) system->Unregister(this);
}

}  // namespace engine
