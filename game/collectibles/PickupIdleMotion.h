#pragma once
// Makes a pickup read as a pickup: its visual spins about the vertical and bobs gently. Cosmetic only: it moves
// the visual child it sits on, never the pickup root that the flight moves.
//
// The pose is a function of the spin angle and bob phase alone, so on frames nothing is drawn (headless runs)
// only those two advance; the first drawn frame poses the visual exactly as if every frame had.

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class RenderSystem;
}

namespace crag {

class PickupIdleMotion : public engine::Behaviour {
 public:
  float spinDegreesPerSecond = 120.f;
  float bobHeight = 0.12f;
  float bobSeconds = 1.6f;

  void Awake() override;
  void Update() override;

 private:
  engine::Vector3 restPosition{};
  engine::Quaternion restRotation = engine::Quaternion::identity();
  float phase = 0.f;
  float angle = 0.f;
  const engine::RenderSystem* render = nullptr;
};

}  // namespace crag
