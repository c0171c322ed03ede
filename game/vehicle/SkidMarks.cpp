/*
 * Creates two emitters from the stage's dirt template when the wheel wakes, one for steady spray
 * and one for touch-down bursts, and sets this object just above the tyre's lowest point. Each
 * frame the wheel's ground contact, motor torque and the vehicle's braking then decide whether the
 * steady emitter runs, which way it points and how dense it is. The burst emitter is left out of
 * that and plays only through OnImpact.
 */
#include "game/vehicle/SkidMarks.h"

#include <cmath>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/flow/ThemeController.h"
#include "game/vehicle/WheelController.h"
#include "game/vehicle/WheelHit.h"
#include "game/vehicle/carController.h"

namespace crag {

// The emitters and isFrontWheel are left at their defaults, since Awake fills them for the copy;
// sharing the emitters would let two wheels drive the same particles.
SkidMarks::SkidMarks(const SkidMarks& other)
    : engine::Behaviour(other),
      wheelController(other.wheelController),
      carController(other.carController),
      dirt(other.dirt),
      config(other.config),
      wheel(other.wheel),
      collider(other.collider),
      forwardDirtAngles(other.forwardDirtAngles),
      backwardDirtAngles(other.backwardDirtAngles) {}

// At speed 10 of 20 with a share of 0.6 the rate is (24 - 12 x 0.5) x 0.6 = 10.8.
float SkidMarks::DirtRate(float speed, float maxSpeed, float wheelShare) {
  const float ratio = maxSpeed > 0.f ? std::abs(speed) / maxSpeed : 0.f;
  return (MaxRate - RateDropAtTopSpeed * ratio) * wheelShare;
}

void SkidMarks::Awake() {
  if (const WheelController* wheelObject = wheelController.get()) {
    // Front means ahead of the wheel's parent origin along z; it is read once, so moving the wheel
    // later does not change its share.
    isFrontWheel = wheelObject->transform()->localPosition().z > 0.f;
  }
  MakeEmitters();
  PlaceAtTyreBottom();
}

void SkidMarks::MakeEmitters() {
  const SkidMarksSO* list = config.get();
  engine::Transform* parent = dirt.get();
  if (!list || !parent) return;
  const ThemeController* themes = ThemeController::Instance();
  const int stage = themes ? themes->SelectedStageIndex() : 0;
  const SkidMarkVO* row = list->ForStage(stage);
  if (!row) {
    engine::Log::Warning("No dirt for stage {} on '{}'; the wheel throws none", stage, gameObject()->name());
    return;
  }
  const engine::GameObject* source = engine::AssetDatabase::GetTemplate(row->dirt);
  // Without a template both emitter references stay empty; Update still runs and keeps the wheel's
  // skipping flag current.
  if (!source) return;

  auto emitter = [&]() -> engine::ParticleSystem* {
    engine::GameObject* made = engine::World::Current().Instantiate(*source, parent, false);
    made->transform()->SetLocalPosition(engine::Vector3::zero());
    made->transform()->SetLocalRotation(engine::Quaternion::identity());
    return made->GetComponent<engine::ParticleSystem>();
  };
  dirtParticles = emitter();
  engine::ParticleSystem* impact = emitter();
  impactParticles = impact;
  if (!impact) return;
  const engine::Transform* holder = transform()->parent();
  // The side comes from the sign of the parent's local x, so the burst leans in mirrored
  // directions on the two sides; a missing parent counts as right.
  const bool rightSide = !holder || holder->localPosition().x >= 0.f;
  impact->transform()->SetLocalEulerAngles({40.f, 0.f, rightSide ? -30.f : 30.f});
  // Stopped and cleared first, so that nothing from the template's own settings shows before
  // OnImpact plays it.
  impact->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  impact->main.playOnAwake = false;
  impact->main.looping = false;
  impact->main.startSpeedMultiplier = 1.f;
  impact->emission.rateOverTimeMultiplier = 2.f;
  impact->emission.enabled = true;
  impact->inheritVelocity.enabled = true;
  impact->inheritVelocity.curveMultiplier = 0.4f;
}

// Looks for the radius two levels up, where a sphere collider takes precedence over the
// WheelController. A radius of 0.35 gives a local y of -0.32; with neither component the radius
// counts as 0 and y is 0.03.
void SkidMarks::PlaceAtTyreBottom() {
  float radius = 0.f;
  const engine::Transform* parent = transform()->parent();
  const engine::Transform* grandParent = parent ? parent->parent() : nullptr;
  if (grandParent) {
    if (const auto* sphere = grandParent->gameObject()->GetComponent<engine::SphereCollider>()) {
      radius = sphere->radius();
    } else if (const auto* tyre = grandParent->gameObject()->GetComponent<WheelController>()) {
      radius = tyre->radius();
    }
  }
  transform()->SetLocalPosition({0.f, -radius + GroundClearance, 0.f});
}

void SkidMarks::OnImpact() {
  if (engine::ParticleSystem* impact = impactParticles.get()) impact->Play();
}

// The flag is written even when there is no emitter, because the vehicle reads it independently of
// the visuals.
void SkidMarks::SetEmission(bool on, bool skipping) {
  if (engine::ParticleSystem* particles = dirtParticles.get()) particles->emission.enabled = on;
  if (WheelController* wheelObject = wheelController.get()) wheelObject->skipping = skipping;
}

void SkidMarks::Update() {
  WheelController* wheelObject = wheelController.get();
  const crag::carController* vehicle = carController.get();
  if (!wheelObject || !vehicle) return;
  WheelHit hit;
  const bool touching = wheelObject->GetGroundHit(hit);
  const engine::Collider* ground = touching ? hit.collider.get() : nullptr;
  // Airborne wheels and ground without the road tag end up here alike, which also clears skipping.
  if (!ground || !ground->CompareTag(RoadTag)) {
    SetEmission(false, false);
    return;
  }

  const float torque = wheelObject->motorTorque();
  engine::ParticleSystem* particles = dirtParticles.get();
  if (particles) {
    const bool forward = torque > 0.f || (vehicle->isBraking && vehicle->carVelocity.z < 0.f);
    particles->transform()->SetLocalEulerAngles(forward ? forwardDirtAngles : backwardDirtAngles);
  }
  // Torque is tested before braking, so a wheel that is driven and braked at once takes the driven
  // rate.
  if (torque != 0.f) {
    const CarConfigSO* stats = vehicle->GetConfig();
    // The balance is the front wheels' part: 0.7 gives a front wheel 0.7 and a rear one 0.3.
    // Without stats both get 0.5.
    const float balance = stats && stats->data ? stats->data->DriveBalance() : 0.5f;
    const float rate = DirtRate(vehicle->carVelocity.magnitude(), vehicle->GetMaxSpeed(),
                                isFrontWheel ? balance : 1.f - balance);
    if (particles) {
      particles->emission.rateOverTimeMultiplier = rate;
      particles->main.startSpeedMultiplier = rate;
    }
    SetEmission(true, true);
  } else if (vehicle->isBraking) {
    // Braking without torque sets no rate of its own; the emitter goes on with the rate and speed
    // last given to it.
    SetEmission(true, true);
  } else {
    SetEmission(false, false);
  }
}

}  // namespace crag
