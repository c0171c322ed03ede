#pragma once
// Keeps the enabled virtual cameras (in the order they were enabled) and the brains, and runs every brain at
// the camera-rig point of the frame (after LateUpdate, before render). Each camera updates at most once a
// frame, whichever brain asks first.

#include <cstdint>
#include <vector>

#include "engine/camerarig/CameraUpdateContext.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class CameraBrain;
class VirtualCameraBase;

class CameraRigSystem final : public WorldSystem {
 public:
  void Register(VirtualCameraBase* camera);
  void Unregister(VirtualCameraBase* camera);
  void Register(CameraBrain* brain);
  void Unregister(CameraBrain* brain);
  [[nodiscard]] std::uint64_t NextActivation() { return ++activations_; }

  void OnCameraRig() override;
  void UpdateTopLevelCameras(const CameraUpdateContext& context);
  // Highest priority among the enabled top-level cameras; the latest enabled wins ties.
  [[nodiscard]] VirtualCameraBase* HighestPriorityCamera() const;

 private:
  std::vector<VirtualCameraBase*> cameras_;
  std::vector<CameraBrain*> brains_;
  int walking_ = 0;
  std::uint64_t activations_ = 0;
};

}  // namespace engine
