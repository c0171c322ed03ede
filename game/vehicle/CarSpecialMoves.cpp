/*
 * Runs the vehicle's booster moves and its run states as short calls on the body, wheels and
 * camera, plus routines that continue frame by frame. The routines and calls meet in three flags:
 * `skipRunning` keeps a second skip out, `isOutOfFuel` marks the grace period, and `runFailed`
 * blocks refills and skips from giving control back. Fuel and fail events come in through
 * subscriptions made in Awake and OnEnable. ResetVehicle and MakeCarReady are a pair: the first
 * parks the vehicle and clears `runFailed`, the second releases it for driving.
 */
#include "game/vehicle/CarSpecialMoves.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Waits.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "framework/audio/AudioController.h"
#include "framework/camera/CameraConfigSO.h"
#include "framework/camera/NorvaneCameraController.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/collectibles/Interactable.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/vehicle/FuelTank.h"
#include "game/vehicle/NRigidbody.h"
#include "game/vehicle/WheelController.h"
#include "game/vehicle/carController.h"

namespace crag {

using engine::Vector3;

namespace {

constexpr float JumpPitchKick = 0.4f;  // rad/s
constexpr float JumpSteadySeconds = 4.f;  // the flight and the landing after it

// Prefers the reference held by the car and falls back to a component lookup, so it also works
// while `rb` is unset. Null when there is neither, which callers check.
engine::Rigidbody* BodyOf(const carController& car) {
  if (engine::Rigidbody* body = car.rb.get()) return body;
  return car.GetComponent<engine::Rigidbody>();
}

// Calls `fn` for the wheels whose reference is set; empty slots in the list are passed over.
template <class Fn>
void ForEachWheel(const carController& car, Fn&& fn) {
  for (const auto& wheel : car.wheelControllers) {
    if (WheelController* w = wheel.get()) fn(*w);
  }
}

}  // namespace

// Flags, routine handles and the skip speed stay at their member defaults, so a copy of a vehicle
// in mid-skip starts out idle.
CarSpecialMoves::CarSpecialMoves(const CarSpecialMoves& other)
    : engine::Behaviour(other),
      nitroParticle(other.nitroParticle),
      skipAnimator(other.skipAnimator),
      skipCurve(other.skipCurve),
      failCrashSound(other.failCrashSound) {}

CarSpecialMoves* CarSpecialMoves::Of(const carController* vehicle) {
  return vehicle ? vehicle->GetComponent<CarSpecialMoves>() : nullptr;
}

carController* CarSpecialMoves::Car() const { return car.get(); }

FuelTank* CarSpecialMoves::Tank() const { return fuelTank.get(); }

void CarSpecialMoves::Awake() {
  car = GetComponent<carController>();
  fuelTank = GetComponent<FuelTank>();
  if (!car) engine::Log::Error("'{}' has special moves but no carController", gameObject()->name());
  // The tank is optional: without one no depletion event arrives and the grace period does not
  // start by itself. The listener is in place before the first fill.
  if (FuelTank* tank = fuelTank.get()) {
    depletedListener = tank->OnFuelTankDepleted.Subscribe([this] { OnFuelDepleted(); }, Key());
    tank->FillTank();
  }
}

void CarSpecialMoves::OnEnable() {
  if (CragController* hub = CragController::Instance()) {
    failListener = hub->OnGameFail.Subscribe([this](FailCause cause) { HandleGameFail(cause); }, Key());
  }
}

void CarSpecialMoves::OnDisable() {
  failListener.reset();
  // Routines stop with the component; their flags go with them.
  isOutOfFuel = false;
  skipRunning = false;
}

// ---- booster moves ------------------------------------------------------------------------------------------------

void CarSpecialMoves::Jump() {
  carController* vehicle = car.get();
  if (!vehicle || !vehicle->config) return;
  // The forces are read from the live record at the moment of the jump, so the last upgrade build
  // counts.
  const float up = vehicle->config->data->JumpForceUp();
  const float forward = vehicle->config->data->JumpForceForward();
  if (engine::Rigidbody* body = BodyOf(*vehicle)) {
    body->AddForce(Vector3::up() * up + Vector3::forward() * forward, engine::ForceMode::Impulse);
    // A set nose-up spin, whatever the push and the body's inertia: a kick that grew with the push flipped the
    // vehicle as soon as the jump lifted it clear of the ground.
    body->AddRelativeTorque({-JumpPitchKick, 0.f, 0.f}, engine::ForceMode::VelocityChange);
  }
  // Each wheel body gets a downward impulse of a tenth of the upward one: with JumpForceUp at
  // 5000, that is -500 per wheel.
  ForEachWheel(*vehicle, [up](WheelController& wheel) {
    if (auto* wheelBody = wheel.GetComponent<engine::Rigidbody>()) {
      wheelBody->AddForce({0.f, -up / 10.f, 0.f}, engine::ForceMode::Impulse);
    }
  });
  vehicle->steadyUntil = GameTime::Time() + JumpSteadySeconds;
}

void CarSpecialMoves::PlayNitro() {
  if (engine::ParticleSystem* flame = nitroParticle.get()) flame->Play();
  if (carController* vehicle = car.get()) {
    // The flag is set before ApplyStats, so the statistics are applied with nitro already on;
    // EndNitro clears it in the same order.
    vehicle->nitroActive = true;
    vehicle->ApplyStats();
  }
}

void CarSpecialMoves::EndNitro() {
  if (engine::ParticleSystem* flame = nitroParticle.get()) flame->Stop();
  if (carController* vehicle = car.get()) {
    vehicle->nitroActive = false;
    vehicle->ApplyStats();
  }
}

// 1 and 0 are the neutral values from which the skip's camera ramp starts. Both the end of a skip
// and ResetVehicle come through here, so a skip cut short leaves no camera offset behind.
void CarSpecialMoves::ResetFromSkip() {
  if (NorvaneCameraController* camera = NorvaneCameraController::Instance()) {
    camera->extraZoom = 1.f;
    camera->extraYAmount = 0.f;
  }
}

void CarSpecialMoves::Skip(engine::SplineComputer* spline, engine::SplineFollower* follower) {
  carController* vehicle = car.get();
  if (!vehicle || !spline || !follower) return;
  // A second press inside the zone would start a second routine fighting over the body and the follower.
  if (skipRunning) return;
  splineFollower = follower;
  vehicle->controlsLocked = true;
  engine::Rigidbody* body = BodyOf(*vehicle);
  // The entry speed is taken before the routine starts: SkipRoutine ramps up from it and eases
  // back to it towards the end.
  skipSpeed = body ? body->velocity().magnitude() : 0.f;
  // Zero, because SkipRoutine moves the follower itself with Move; a speed of its own would add to
  // that.
  follower->followSpeed = 0.f;
  follower->spline = spline;
  follower->startPosition = spline->Project(transform()->position(), 0.0, SkipProjectionEnd);
  StopRoutine(skipRoutine);
  skipRoutine = StartRoutine(SkipRoutine());
}

engine::Routine CarSpecialMoves::SkipRoutine() {
  skipRunning = true;
  carController* vehicle = car.get();
  engine::SplineFollower* follower = splineFollower.get();
  engine::Rigidbody* body = vehicle ? BodyOf(*vehicle) : nullptr;
  if (!vehicle || !follower || !body) {
    skipRunning = false;
    co_return;
  }
  float curveTimer = 0.f;
  follower->SetEnabled(true);
  follower->Restart(follower->startPosition);
  double pos = follower->GetPercent();
  bool isFold = false;
  const float foldTimer = GameTime::Time() + SkipFoldSeconds;
  float cruiseSpeed = SkipCruiseSpeed;
  float maxSpeed = SkipCruiseSpeed;
  // Kept in a local because `skipSpeed` is overwritten in each frame below.
  const float startSpeed = skipSpeed;
  // The entry velocity picks one of the two velocity branches below for the whole skip, however
  // the body moves later.
  const Vector3 tVelocity = body->velocity();
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    follower = splineFollower.get();
    if (!follower) break;
    const float now = GameTime::Time();
    if (!isFold && now > foldTimer) {
      if (engine::Animator* fold = skipAnimator.get()) fold->SetTrigger("Fold");
      isFold = true;
    }
    // `pos` comes from the move of the frame before, so the skip ends one frame after the follower
    // has passed 97 %.
    if (pos >= SkipEnd) {
      ResetFromSkip();
      ForEachWheel(*vehicle, [](WheelController& wheel) {
        wheel.configChange = false;
        wheel.gameObject()->SetActive(true);
      });
      // Gives control back unless the run failed during the skip, in which case the lock stays.
      vehicle->controlsLocked = runFailed;
      break;
    }
    // Set again in each frame, so an unlock from elsewhere, such as MakeCarReady, does not last
    // through the skip.
    vehicle->controlsLocked = true;
    const float frame = GameTime::DeltaTime();
    curveTimer += frame;
    const float a = skipCurve.Evaluate(curveTimer);
    // The share of the ramp covered so far. Entering at 20 with a cruise speed of 120, `pos` 0.2
    // gives b = 0.5 and a speed of 70.
    const double b = pos < SkipRampEnd ? pos / SkipRampEnd : 1.0;
    skipSpeed = startSpeed + (cruiseSpeed - startSpeed) * engine::Mathf::Clamp01(static_cast<float>(b));
    if (pos < 0.5) {
      cruiseSpeed += frame * 0.1f;
      maxSpeed = cruiseSpeed;
    } else {
      // Over the second half the cruise speed slides from its peak back to the entry speed. With a
      // peak of 120 and an entry at 20, it is 70 at `pos` 0.75 and 26 at 0.97, so the vehicle
      // leaves at nearly the speed it came with.
      cruiseSpeed = maxSpeed + engine::Mathf::Clamp01(static_cast<float>((pos - 0.5) * 2.0)) * (startSpeed - maxSpeed);
    }
    follower->Move(a * skipSpeed * frame);
    pos = follower->GetPercent();
    if (tVelocity.y < 0.f) {
      body->SetVelocity({body->velocity().x, 0.5f, tVelocity.z});
    } else {
      body->SetVelocity(follower->result().forward * skipSpeed);
    }
    if (now < foldTimer) {
      // Runs from 0 to 1 over the fold time: after 1.5 of 3 seconds e is 0.5, which gives a zoom
      // of 1.05 and a Y amount of -0.1.
      const float e = 1.f - (foldTimer - now) / SkipFoldSeconds;
      if (NorvaneCameraController* camera = NorvaneCameraController::Instance()) {
        camera->extraZoom = 1.f + 0.1f * e;
        camera->extraYAmount = -0.2f * e;
      }
      body->AddTorque(Vector3::right() * (skipSpeed * 0.1f));
      if (follower->result().position.y > transform()->position().y) {
        body->SetVelocity(body->velocity() + Vector3::up() * (curveTimer * 0.01f * skipSpeed));
      }
    }
  }
  skipRunning = false;
}

// ---- run ------------------------------------------------------------------------------------------------------------

void CarSpecialMoves::HandleGameFail(FailCause cause) {
  // Whatever ended the run, an empty tank must not end it a second time.
  StopOutOfFuel();
  // Read before the lock below. The crash sound plays only if the controls were still free, so
  // going down with an empty tank or during a skip is silent.
  const bool wasLocked = car && car->controlsLocked;
  runFailed = true;
  carController* vehicle = car.get();
  // Causes other than DriverDown just lock the controls; braking, drag and the zoom belong to the
  // crash.
  if (cause != FailCause::DriverDown || !vehicle) {
    if (vehicle) vehicle->controlsLocked = true;
    return;
  }
  if (!wasLocked && failCrashSound) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(failCrashSound.get());
  }
  vehicle->controlsLocked = true;
  ForEachWheel(*vehicle, [](WheelController& wheel) {
    wheel.SetMotorTorque(0.f);
    wheel.SetBrakeTorque(CrashBrakeTorque);
  });
  if (engine::Rigidbody* body = BodyOf(*vehicle)) {
    body->SetDrag(CrashDrag);
    body->SetAngularDrag(CrashDrag);
  }
  StopRoutine(crashZoomRoutine);
  crashZoomRoutine = StartRoutine(CrashZoomRoutine());
}

float CarSpecialMoves::CrashZAmountFor(const NorvaneCameraController& camera) {
  // The horizontal framing is the designer offset times this amount: aim it at the middle of the screen, so the
  // zoom closes in on the wreck. A fixed amount framed it past the screen's edge with our offset.
  const CameraConfigSO* asset = camera.config.get();
  // Without a config the offset counts as 0, and an offset of 0 or less returns 1, which avoids
  // the division. An offset of 0.25 gives 2, since 0.25 * 2 is the wanted 0.5.
  const float offset = asset ? asset->data.OffsetZ() : 0.f;
  return offset > 0.f ? CrashScreenX / offset : 1.f;
}

engine::Routine CarSpecialMoves::CrashZoomRoutine() {
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    // A new run resets the camera: a wreck still on its way out must not pull it back in.
    const CragController* hub = CragController::Instance();
    if (!hub || !hub->IsRunFailed()) co_return;
    NorvaneCameraController* camera = NorvaneCameraController::Instance();
    // The steps approach CrashZoom from above, so this ends the routine when something else has
    // zoomed in closer.
    if (!camera || camera->extraZoom < CrashZoom) co_return;
    // Covers half of the remaining distance per second, scaled by the frame: 0.02 s gives t = 0.01
    // and takes a zoom of 1 to 0.997. The clamp keeps a frame longer than 2 s from overshooting.
    const float t = engine::Mathf::Clamp01(GameTime::DeltaTime() * 0.5f);
    camera->extraZoom += t * (CrashZoom - camera->extraZoom);
    camera->extraZAmount += t * (CrashZAmountFor(*camera) - camera->extraZAmount);
  }
}

void CarSpecialMoves::OnFuelDepleted() {
  if (runFailed) return;
  // A repeated event restarts the grace with a new deadline instead of running two routines side
  // by side.
  StopRoutine(outOfFuelRoutine);
  isOutOfFuel = true;
  outOfFuelRoutine = StartRoutine(OutOfFuelRoutine());
}

engine::Routine CarSpecialMoves::OutOfFuelRoutine() {
  if (carController* vehicle = car.get()) vehicle->controlsLocked = true;
  const float deadline = GameTime::Time() + OutOfFuelGraceSeconds;
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    const FuelTank* tank = Tank();
    // A missing tank counts as empty, so the grace then runs to its deadline. Fuel that arrives by
    // the deadline frame still prevents the fail.
    const bool empty = !tank || tank->IsEmpty();
    if (GameTime::Time() >= deadline || !empty) {
      // Cleared before FailGame, so code reacting to the fail no longer sees the grace running.
      isOutOfFuel = false;
      if (empty) {
        if (CragController* hub = CragController::Instance()) hub->FailGame(FailCause::OutOfFuel);
      }
      co_return;
    }
  }
}

void CarSpecialMoves::StopOutOfFuel() {
  StopRoutine(outOfFuelRoutine);
  isOutOfFuel = false;
}

void CarSpecialMoves::FillFuelTank(float amount) {
  FuelTank* tank = Tank();
  if (tank) tank->FillTankByAmount(amount);
  // A refill that left the tank empty (nothing poured, or an inert tank) changes nothing: the grace runs on.
  if (tank && tank->IsEmpty()) return;
  StopOutOfFuel();
  // A skip in progress keeps its lock and decides about the controls at its own end; after a
  // failed run the lock stays.
  if (carController* vehicle = car.get(); vehicle && !runFailed && !skipRunning) vehicle->controlsLocked = false;
}

void CarSpecialMoves::MakeCarReady() {
  carController* vehicle = car.get();
  // A second call does nothing until ResetVehicle has cleared `isReady`, so a vehicle already
  // driving is not set up again.
  if (!vehicle || vehicle->isReady) return;
  vehicle->isReady = true;
  vehicle->controlsLocked = false;
  if (engine::Rigidbody* body = BodyOf(*vehicle)) body->SetIsKinematic(false);
  ForEachWheel(*vehicle, [](WheelController& wheel) {
    wheel.configChange = false;
    // The wheel object is switched on before MakeReady, undoing the deactivation done by
    // ResetVehicle.
    wheel.gameObject()->SetActive(true);
    wheel.MakeReady();
  });
  if (NRigidbody* wrapper = vehicle->GetComponent<NRigidbody>()) wrapper->enableAddPhysics = true;
  vehicle->hasLanded = false;
}

void CarSpecialMoves::ResetVehicle() {
  carController* vehicle = car.get();
  if (!vehicle) return;
  const float timeScale = GameTime::TimeScale();
  // Game time stands still while the vehicle is taken apart and moved. The old scale is put back
  // on the last line, and the return for a missing vehicle comes before this point, so the scale
  // cannot be left at 0.
  GameTime::SetTimeScale(0.f);
  vehicle->isReady = false;
  vehicle->controlsLocked = true;
  if (engine::SplineFollower* follower = splineFollower.get()) {
    follower->SetEnabled(false);
    follower->Restart(0.0);
  }
  StopRoutine(skipRoutine);
  // Cleared by hand, because a stopped routine does not reach the line that clears it.
  skipRunning = false;
  ResetFromSkip();
  if (NRigidbody* wrapper = vehicle->GetComponent<NRigidbody>()) wrapper->enableAddPhysics = false;
  ForEachWheel(*vehicle, [](WheelController& wheel) {
    wheel.ResetValues();
    wheel.configChange = true;
    wheel.gameObject()->SetActive(false);
  });
  if (engine::Rigidbody* body = BodyOf(*vehicle)) {
    // The speeds are zeroed before the body turns kinematic, so no old motion remains when
    // MakeCarReady frees it again. The lift is relative to the present position: two resets in a
    // row raise the vehicle by 30 units.
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
    body->SetIsKinematic(true);
    body->SetPosition(body->position() + Vector3::up() * ParkLift);
  } else {
    transform()->SetPosition(transform()->position() + Vector3::up() * ParkLift);
  }
  // Cleared before the refill, which also ends a grace period still running.
  runFailed = false;
  FillFuelTank(std::numeric_limits<float>::max());
  // Parked: the refill must not hand the controls back before the next MakeCarReady.
  vehicle->controlsLocked = true;
  GameTime::SetTimeScale(timeScale);
}

void CarSpecialMoves::OnTriggerEnter(engine::Collider* other) {
  if (!other || runFailed) return;
  carController* vehicle = car.get();
  if (!vehicle) return;
  // Objects without an Interactable for carController are ignored. Locked controls do not matter
  // here, so pickups still count during a skip.
  if (auto* pickup = other->gameObject()->GetComponent<Interactable<carController>>()) pickup->OnInteract(vehicle);
}

}  // namespace crag
