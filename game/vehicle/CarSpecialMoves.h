#pragma once
// The vehicle's moves beyond driving and its end of a run, on the vehicle root beside carController: the jump,
// nitro and skip the boosters trigger, the reaction to the driver going down and to an empty tank, preparing the
// vehicle for a run (MakeCarReady) and parking it (ResetVehicle), and the pickup sensor. It shares the physics
// step's state on carController: `controlsLocked` (the step ignores the pedals), `nitroActive`, `isReady` and
// `hasLanded`.
//
// Run end: an empty tank locks the controls and fails the run with OutOfFuel if the tank is still empty 5 s of
// game time later (a paused game extends the grace); a refill in the grace cancels it and gives control back. The
// driver going down brakes the vehicle, locks it and zooms the camera in. Once the run has failed, for any cause,
// the vehicle stays locked for good (a canister still in flight refills the tank but does not hand back
// control), no second fail is attempted, and it hands no more pickups their credit: the run's results are final.
//
// Find it with CarSpecialMoves::Of(car).

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/flow/FailCause.h"

namespace engine {
class Animator;
class ParticleSystem;
class SplineComputer;
class SplineFollower;
}  // namespace engine

namespace crag {

class carController;
class FuelTank;
class NorvaneCameraController;
class SoundPlayerSO;

class CarSpecialMoves : public engine::Behaviour {
 public:
  static constexpr float OutOfFuelGraceSeconds = 5.f;
  static constexpr float CrashBrakeTorque = 20.f;
  static constexpr float CrashDrag = 0.3f;
  static constexpr float CrashZoom = 0.7f;
  static constexpr float CrashScreenX = 0.5f;  // where the crash zoom frames the wreck across the screen
  static constexpr float ParkLift = 15.f;            // units the parked vehicle is lifted
  static constexpr float SkipCruiseSpeed = 120.f;
  static constexpr double SkipProjectionEnd = 0.3;  // the entry is projected onto the first 30 % of the path
  static constexpr double SkipRampEnd = 0.4;        // the speed reaches cruise over the first 40 %
  static constexpr double SkipEnd = 0.97;
  static constexpr float SkipFoldSeconds = 3.f;

  CarSpecialMoves() = default;
  // Designer fields only; the copy takes its vehicle and listeners when it wakes.
  CarSpecialMoves(const CarSpecialMoves& other);

  // The moves of `car` (on its object); null without.
  [[nodiscard]] static CarSpecialMoves* Of(const carController* car);

  // ---- designer data ----
  engine::Ref<engine::ParticleSystem> nitroParticle;
  engine::Ref<engine::Animator> skipAnimator;
  engine::AnimationCurve skipCurve = engine::AnimationCurve::Constant(0.f, 1.f, 1.f);
  engine::Ref<SoundPlayerSO> failCrashSound;

  // ---- booster moves ----
  void Jump();
  void PlayNitro();
  void EndNitro();
  // Carries the vehicle along `spline` with `follower` to 97 % of it; ignored while a skip runs.
  void Skip(engine::SplineComputer* spline, engine::SplineFollower* follower);
  void ResetFromSkip();

  // ---- run ----
  void FillFuelTank(float amount);
  void MakeCarReady();
  void ResetVehicle();
  void HandleGameFail(FailCause cause);
  void OnFuelDepleted();

  [[nodiscard]] bool IsOutOfFuel() const { return isOutOfFuel; }  // the grace period runs
  [[nodiscard]] bool HasRunFailed() const { return runFailed; }
  [[nodiscard]] bool IsSkipping() const { return skipRunning; }
  [[nodiscard]] float SkipSpeed() const { return skipSpeed; }
  [[nodiscard]] carController* Car() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  [[nodiscard]] FuelTank* Tank() const;
  void StopOutOfFuel();
  engine::Routine OutOfFuelRoutine();
  engine::Routine CrashZoomRoutine();
  [[nodiscard]] static float CrashZAmountFor(const NorvaneCameraController& camera);
  engine::Routine SkipRoutine();

  engine::Ref<carController> car;
  engine::Ref<FuelTank> fuelTank;
  engine::Ref<engine::SplineFollower> splineFollower;
  float skipSpeed = 0.f;
  bool isOutOfFuel = false;
  bool runFailed = false;
  bool skipRunning = false;
  engine::RoutineHandle outOfFuelRoutine;
  engine::RoutineHandle skipRoutine;
  engine::RoutineHandle crashZoomRoutine;
  engine::Subscription depletedListener;  // from wake
  engine::Subscription failListener;      // while enabled
};

}  // namespace crag
