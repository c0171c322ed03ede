#pragma once
// The vehicle: on the root of every vehicle template. Each fixed step it turns the vertical input (-1 brake and
// reverse ... +1 gas) into a drive force on the body and motor or brake torque on each wheel, decides whether the
// vehicle is grounded, detects a hard touch-down, and burns the step's fuel. It pushes the live statistics into
// the body and the wheels (ApplyStats), and after every frame sets the game camera's zoom from the speed.
//
// The statistics are read through config->data at each use, never kept.
//
// Beyond the plain design:
//  - the body's drive force follows the input's sign (input x force would push forward on the brake pedal), and
//    pushes only while a wheel touches the ground (in the air a push along a raised nose lifts the vehicle);
//  - braking against the motion works at any speed (the top-speed cap stops only the drive);
//  - the ground angular drag comes back on touch-down (it used to stay at the air value after the first jump);
//  - the impact sound plays once per touch-down, not once per skid mark (each touching wheel's skid marks still
//    throw their burst);
//  - a maxSpeed of 0 or an unknown frame-rate target do not divide by zero.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/vehicle/CarConfigSO.h"
#include "game/vehicle/VehicleSoundTrackDataSO.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace crag {

class FuelTank;
class SkidMarks;
class WheelController;

class carController : public engine::Behaviour {
 public:
  static constexpr float NoInputThreshold = 0.1f;
  static constexpr float BrakingSpeed = 10.f;           // world z speed beyond which the opposite pedal brakes
  static constexpr float ImpactSpeedShare = -0.25f;     // of maxSpeed: a touch-down harder than this shakes
  static constexpr float MaxShakeIntensity = 6.f;

  carController() = default;
  carController(const carController& other) = default;

  // ---- editor data ----
  engine::Ref<CarConfigSO> config;
  std::vector<engine::Ref<SkidMarks>> skidMarks;  // one or two per wheel, in wheel order
  std::vector<engine::Ref<engine::ParticleSystem>> exhaustParticles;
  float baseExhaustRate = 20.f;
  float baseExhaustSpeed = 3.f;
  float exhaustEngineRevMultiplier = 21.f;
  engine::Ref<engine::Transform> groundCheck;
  engine::Ref<engine::Transform> CentreOfMass;
  engine::Ref<engine::GameObject> frontDif, frontShaft, rearDif, rearShaft;
  engine::Ref<engine::Transform> frontShaftRotateObject, rearShaftRotateObject;
  engine::Ref<engine::Rigidbody> rb;
  std::vector<engine::Ref<engine::Transform>> TireMeshes;
  std::vector<engine::Ref<WheelController>> wheelControllers;  // [0] and the last are the vehicle's two ends
  engine::AnimationCurve speedCurve = engine::AnimationCurve::Constant(0.f, 1.f, 1.f);
  bool airDrag = false;
  engine::Ref<SoundPlayerSO> impactSound, brakingSound, startGameSound;
  engine::Ref<VehicleSoundTrackDataSO> engineSoundData;  // this vehicle's engine loop; none: the default sound
  float baseMaxSpeed = 0.f;
  float baseRPM = 0.f;

  // ---- state of the last step ----
  bool grounded = false;
  float moveVInput = 0.f;
  float airMultiplier = 1.f;
  float soundLoad = 0.f;
  float soundSpeedRatio = 0.f;
  bool isGroundedAndMoving = false;
  bool isSkipping = false;
  engine::Vector3 carVelocity{};
  float driveForce = 0.f;
  bool controlsLocked = false;
  bool hasLanded = false;
  bool isBraking = false;
  bool nitroActive = false;
  // Game time until which a boosted vehicle holds its pitch (the lean damps its spin instead of adding to it):
  // a boost taken with the gas held must not stand the vehicle up and over.
  float steadyUntil = 0.f;
  bool isReady = false;
  bool startSoundPlayed = false;
  float landingImpact = 0.f;
  float impactTime = 0.f;
  float lastShakeIntensity = 0.f;  // of the last hard touch-down
  engine::Ref<crag::FuelTank> fuelTank;  // the tank on this object, taken when the vehicle wakes
  bool hasFrontDif = false, hasFrontShaft = false, hasRearDif = false, hasRearShaft = false;

  [[nodiscard]] float GetMaxSpeed() const;
  [[nodiscard]] CarConfigSO* GetConfig() const { return config.get(); }
  [[nodiscard]] bool IsBreaking() const { return isBraking; }
  void SetVerticalInput(float value) { moveVInput = value; }
  void ApplyStats();
  void ConsumeFuelForStep(bool moving);
  void ApplyMotorTorque(WheelController& wheel, float torque);
  [[nodiscard]] bool IsBrakingAgainstMotion() const;

  // A touch-down with this impact (the end wheels' normal speed) shakes when it is below -0.25 x maxSpeed.
  [[nodiscard]] static bool IsHardLanding(float landingImpact, float maxSpeed);
  [[nodiscard]] static float ImpactShakeIntensity(float landingImpact, float maxSpeed);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  // Wheels whose contact reaches the ground this step.
  [[nodiscard]] int GroundedWheelCount() const;

 private:
  void CheckFirstLanding();
  void UpdateDriveState();
  void accelarationLogic();
  void TouchDown(const CarStatsVO& stats);
  void SpinShafts(const engine::GameObject* dif, const engine::GameObject* shaft, engine::Transform* spinner,
                  float rpm) const;
  // The wheel that owns skid mark `index`: wheel i with a skid mark per wheel, else wheel i / 2.
  [[nodiscard]] const WheelController* SkidMarkWheel(std::size_t index) const;
  static void Play(SoundPlayerSO* sound);

};

}  // namespace crag
