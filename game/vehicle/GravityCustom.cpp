/*
 * Caches the vehicle's gravity from its live statistics record and spends it once per fixed step.
 * OnEnable and FixedUpdate both bind through Follow, which swaps record, value and subscription
 * together. A null record means no pull, and the wrapper is then told zero.
 */
#include "game/vehicle/GravityCustom.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/CarConfigSO.h"
#include "game/vehicle/NRigidbody.h"
#include "game/vehicle/carController.h"

namespace crag {

void GravityCustom::Start() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  if (engine::Rigidbody* body = rb.get()) body->SetUseGravity(false);
}

void GravityCustom::OnEnable() {
  config.reset();
  if (const carController* car = GetComponentInParent<carController>()) config = car->GetConfig();
  Follow(config ? config->data : nullptr);
}

void GravityCustom::OnDisable() {
  statsChanged.reset();
  stats.reset();
}

void GravityCustom::Follow(const std::shared_ptr<CarStatsVO>& record) {
  // The old subscription goes first, so a null record leaves no listener behind.
  statsChanged.reset();
  stats = record;
  if (!stats) return;
  gravity = stats->Gravity();
  statsChanged = stats->PropertyChanged.Subscribe(
      [this](SROptionsBase*, std::string_view) {
        if (stats) gravity = stats->Gravity();
      },
      Key());
}

void GravityCustom::FixedUpdate() {
  if (const CarConfigSO* live = config.get(); live && live->data != stats) Follow(live->data);
  engine::Rigidbody* body = rb.get();
  NRigidbody* wrapper = GetComponent<NRigidbody>();
  // A wrapper that drives another body must not hear about this pull.
  if (wrapper && wrapper->targetRigidbody.get() != body) wrapper = nullptr;
  if (!body || !stats) {
    if (wrapper) wrapper->gravity = engine::Vector3::zero();
    return;
  }
  const bool pulls = body->velocity().y > -stats->MaxSpeed();
  // Force mode divides by mass again, so gravity -20 on 1000 kg is -20000 N and still accelerates
  // by -20.
  if (pulls) body->AddForce(engine::Vector3::up() * (gravity * body->mass()), engine::ForceMode::Force);
  if (wrapper) wrapper->gravity = pulls ? engine::Vector3::up() * gravity : engine::Vector3::zero();
}

}  // namespace crag
