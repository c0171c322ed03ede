#pragma once
// Dirt thrown by one tyre: on ground tagged "Road", while the wheel is driven or the vehicle brakes, a dirt
// emitter sprays behind (or, driving forward or braking in reverse, ahead of) the contact, densest when the wheel
// spins up from a standstill and half as dense at top speed, weighted by the wheel's share of the drive. A hard
// touch-down (the vehicle calls OnImpact) throws a short burst. It also tells the wheel whether it is throwing
// dirt (`skipping`), which the vehicle reads.
//
// The dirt look follows the stage chosen when the vehicle wakes. A stage without a row of its own in the dirt
// list takes the last row (the list used to be read out of range).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/vehicle/SkidMarksSO.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace crag {

class carController;
class WheelController;

class SkidMarks : public engine::Behaviour {
 public:
  static constexpr float MaxRate = 24.f;
  static constexpr float RateDropAtTopSpeed = 12.f;
  static constexpr float GroundClearance = 0.03f;
  static constexpr std::string_view RoadTag = "Road";

  SkidMarks() = default;
  // Designer fields only: the copy makes its own emitters when it wakes.
  SkidMarks(const SkidMarks& other);

  // ---- designer data ----
  engine::Ref<WheelController> wheelController;
  engine::Ref<crag::carController> carController;
  engine::Ref<engine::Transform> dirt;
  engine::Ref<SkidMarksSO> config;
  engine::Ref<engine::Rigidbody> wheel;      // kept for the designers' wiring; not read
  engine::Ref<engine::Collider> collider;    // kept for the designers' wiring; not read

  // ---- run time ----
  engine::Ref<engine::ParticleSystem> dirtParticles;
  engine::Ref<engine::ParticleSystem> impactParticles;
  engine::Vector3 forwardDirtAngles{-30.f, 0.f, 0.f};
  engine::Vector3 backwardDirtAngles{30.f, 0.f, 0.f};
  bool isFrontWheel = false;

  void OnImpact();
  // The dirt rate for a driven wheel at `speed` of `maxSpeed` (a maxSpeed of 0 counts as standing still).
  [[nodiscard]] static float DirtRate(float speed, float maxSpeed, float wheelShare);

  void Awake() override;
  void Update() override;

 private:
  void MakeEmitters();
  void PlaceAtTyreBottom();
  void SetEmission(bool on, bool skipping);
};

}  // namespace crag
