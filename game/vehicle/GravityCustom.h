#pragma once
// Replaces the engine's gravity on one rigid body with the vehicle's own: each fixed step, while the body falls
// slower than the vehicle's maxSpeed, it adds up x gravity x mass. The value follows the vehicle's live
// statistics: read when enabled, again on every change, and again whenever the configuration has built a new
// live record (a listener on the old record would hear nothing any more). On the body of a body wrapper it tells
// the wrapper about the pull, so the wheels reckon with it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class Rigidbody;
}

namespace crag {

class CarConfigSO;
class CarStatsVO;

class GravityCustom : public engine::Behaviour {
 public:
  GravityCustom() = default;
  GravityCustom(const GravityCustom& other) : engine::Behaviour(other), rb(other.rb), gravity(other.gravity) {}

  engine::Ref<engine::Rigidbody> rb;  // default: the body on this object
  float gravity = -20.f;              // units/s²

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void Follow(const std::shared_ptr<CarStatsVO>& record);

  engine::Ref<CarConfigSO> config;
  std::shared_ptr<CarStatsVO> stats;
  engine::Subscription statsChanged;
};

}  // namespace crag
