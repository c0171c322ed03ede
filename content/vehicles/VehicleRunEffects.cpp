/*
 * Attaches the sounds, flame, animator and end-of-run checks to a vehicle that is already
 * assembled. The caller must have set the root's layer and the car's rigid body, and added the
 * fuel tank, since these are read here. CarSpecialMoves ties most of it together: it holds the
 * crash sound, the flame and the skip animator.
 */
#include "content/vehicles/VehicleRunEffects.h"

#include "content/vehicles/VehicleBlueprint.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/vehicle/CarSpecialMoves.h"
#include "game/vehicle/FuelTank.h"
#include "game/vehicle/OutOfWorldCheck.h"
#include "game/vehicle/carController.h"

namespace crag {
namespace {

SoundPlayerSO* Sound(const char* name) { return engine::AssetDatabase::LoadConfig<SoundPlayerSO>(name); }

// A short blue-white jet out of the exhaust, off until a boost starts it.
engine::ParticleSystem* NitroFlame(engine::GameObject& root, const VehicleBlueprint& bp) {
  engine::GameObject* go = engine::GameObject::Create("NitroFlame", root.transform());
  // Copied from the root, so the root's layer must be set by now.
  go->SetLayer(root.layer());
  go->transform()->SetLocalPosition(bp.exhaust);
  go->transform()->SetLocalEulerAngles({0.f, 180.f, 0.f});  // out of the back
  auto* flame = go->AddComponent<engine::ParticleSystem>();
  // Keeps the flame dark when the vehicle appears; looping then lets a started flame burn on.
  flame->main.playOnAwake = false;
  flame->main.looping = true;
  flame->main.startLifetime = {0.12f, 0.22f};
  flame->main.startSpeed = 9.f;
  flame->main.startSize = {0.4f, 0.65f};
  flame->main.startColor = engine::Color(0.55f, 0.8f, 1.f, 0.95f);
  flame->main.startColorAlt = engine::Color(1.f, 0.95f, 0.8f, 0.9f);
  // Ample: 260 a second living at most 0.22 seconds makes about 57 at once.
  flame->main.maxParticles = 96;
  flame->main.simulationSpace = engine::ParticleSimulationSpace::World;
  flame->emission.rateOverTime = 260.f;
  // Carried along with the vehicle, so the jet stays on the exhaust instead of trailing off at speed.
  flame->inheritVelocity.enabled = true;
  // At 20 units a second a particle takes 18 along, so it drops back by 2 on top of its own speed
  // of 9.
  flame->inheritVelocity.curveMultiplier = 0.9f;
  flame->shape.angle = 6.f;
  flame->colorOverLifetime.enabled = true;
  flame->colorOverLifetime.start = engine::Color::white();
  flame->colorOverLifetime.end = engine::Color(1.f, 0.6f, 0.3f, 0.f);
  flame->sizeOverLifetime.enabled = true;
  flame->sizeOverLifetime.start = 1.f;
  flame->sizeOverLifetime.end = 0.3f;
  return flame;
}

}  // namespace

void AddVehicleRunEffects(engine::GameObject& root, carController& car, const VehicleBlueprint& bp) {
  car.startGameSound = Sound("sfx_engine_start");
  // A root without a tank just goes without these two sounds.
  if (auto* tank = root.GetComponent<FuelTank>()) {
    tank->fuelLowSound = Sound("sfx_fuel_low");
    tank->fuelDepletedSound = Sound("sfx_fuel_depleted");
  }

  auto* moves = root.AddComponent<CarSpecialMoves>();
  moves->failCrashSound = Sound("sfx_crash");
  moves->nitroParticle = NitroFlame(root, bp);
  // The fold: the driver tucks down while the skip carries the vehicle.
  auto* fold = root.AddComponent<engine::Animator>();
  fold->SetController(engine::AnimatorControllerLoader::Load("VehicleSkip"));
  moves->skipAnimator = fold;

  auto* fallCheck = root.AddComponent<OutOfWorldCheck>();
  // Copied once, so car.rb must be set before this function runs.
  fallCheck->body = car.rb;
}

}  // namespace crag
