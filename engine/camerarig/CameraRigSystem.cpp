/*
 * Holds the registered cameras and brains and walks them each frame. OnCameraRig runs the brains,
 * which call back into UpdateTopLevelCameras, so walks nest and walking_ counts their depth. The
 * lists hold plain pointers and own nothing, so an object must unregister before it dies.
 */
#include "engine/camerarig/CameraRigSystem.h"

#include <algorithm>

#include "engine/camerarig/CameraBrain.h"
#include "engine/camerarig/VirtualCameraBase.h"

namespace engine {

namespace {

template <class T>
void Add(std::vector<T*>& list, T* item) {
  // A second registration is ignored and the item keeps its first place.
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Removal during a walk leaves a hole, closed after it.
template <class T>
void Remove(std::vector<T*>& list, T* item, bool walking) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  // Erasing now would shift later entries down and make a running index loop skip one.
  if (walking) {
    *it = nullptr;
  } else {
    list.erase(it);
  }
}

}  // namespace

void CameraRigSystem::Register(VirtualCameraBase* camera) { Add(cameras_, camera); }
void CameraRigSystem::Unregister(VirtualCameraBase* camera) { Remove(cameras_, camera, walking_ > 0); }
void CameraRigSystem::Register(CameraBrain* brain) { Add(brains_, brain); }
void CameraRigSystem::Unregister(CameraBrain* brain) { Remove(brains_, brain, walking_ > 0); }

void CameraRigSystem::OnCameraRig() {
  ++walking_;
  // The index and the fresh size() allow a brain to register during the walk, even if the vector
  // reallocates; it then runs in this same pass.
  for (std::size_t i = 0; i < brains_.size(); ++i) {
    if (CameraBrain* brain = brains_[i]) brain->ManualUpdate();
  }
  // Holes are closed only when the outermost walk ends, since no loop then holds an index into
  // either list.
  if (--walking_ == 0) {
    std::erase(brains_, nullptr);
    std::erase(cameras_, nullptr);
  }
}

void CameraRigSystem::UpdateTopLevelCameras(const CameraUpdateContext& context) {
  ++walking_;
  for (std::size_t i = 0; i < cameras_.size(); ++i) {
    VirtualCameraBase* camera = cameras_[i];
    if (camera && camera->IsTopLevel()) camera->UpdateCameraState(context);
  }
  // Holes left in this walk are not closed here; they stay until OnCameraRig finishes, and readers
  // skip null entries.
  --walking_;
}

VirtualCameraBase* CameraRigSystem::HighestPriorityCamera() const {
  VirtualCameraBase* best = nullptr;
  for (VirtualCameraBase* camera : cameras_) {
    if (!camera || !camera->isActiveAndEnabled() || !camera->IsTopLevel()) continue;
    // Priorities 10, 20, 20 with activation orders 1, 2, 3 pick the third camera.
    if (!best || camera->priority > best->priority ||
        (camera->priority == best->priority && camera->ActivationOrder() > best->ActivationOrder())) {
      best = camera;
    }
  }
  return best;
}

}  // namespace engine
