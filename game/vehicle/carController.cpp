/*
 * Turns a stats record and the driver's input into motion: ApplyStats copies the figures into the
 * body, joints and wheel controllers, and the fixed step turns moveVInput into torques, brakes and
 * pushes. The step first works out the drive force and ground contact, then spends that force in
 * accelarationLogic, so the call order matters. The wheels report back through hasHit, wheelHit
 * and rpm(), which settle grounded, the landing impact and the torque cut-off. Without a
 * configuration or a body the fixed step does nothing.
 */
#include "game/vehicle/carController.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioController.h"
#include "framework/camera/NorvaneCameraController.h"
#include "game/flow/GameTime.h"
#include "game/vehicle/FuelTank.h"
#include "game/vehicle/SkidMarks.h"
#include "game/vehicle/WheelController.h"

namespace crag {

using engine::Vector3;

namespace {

constexpr float impactWindowSeconds = 0.2f;
constexpr float impactShakeSeconds = 0.1f;

// speed / maxSpeed, 0 for a maxSpeed that is not positive.
float SpeedRatio(float speed, float maxSpeed) { return maxSpeed > 0.f ? speed / maxSpeed : 0.f; }

}  // namespace

float carController::GetMaxSpeed() const { return config ? config->data->MaxSpeed() : 0.f; }

// Impact is negative when the body moves into the ground, so a harder landing is a smaller number
// and the test is "less than".
bool carController::IsHardLanding(float impact, float maxSpeed) { return impact < ImpactSpeedShare * maxSpeed; }

float carController::ImpactShakeIntensity(float impact, float maxSpeed) {
  return std::min(std::fabs(SpeedRatio(impact, maxSpeed) * -10.f) * 0.8f + 0.2f, MaxShakeIntensity);
}

void carController::Play(SoundPlayerSO* sound) {
  if (!sound) return;
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(sound);
}

// ---- lifecycle ----------------------------------------------------------------------------------------------------

void carController::Awake() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  fuelTank = GetComponent<crag::FuelTank>();
  grounded = false;
  if (!config) engine::Log::Error("carController on '{}' has no vehicle configuration; it stays still", gameObject()->name());
  // The marker's world position is converted because the body takes its centre of mass in local
  // space.
  if (engine::Rigidbody* body = rb.get(); body && CentreOfMass) {
    body->SetCenterOfMass(transform()->InverseTransformPoint(CentreOfMass->position()));
  }
}

void carController::OnEnable() { ApplyStats(); }

// Records which drive parts exist once; UpdateDriveState goes by these flags, so a part assigned
// later is not animated.
void carController::Start() {
  hasFrontDif = static_cast<bool>(frontDif);
  hasFrontShaft = static_cast<bool>(frontShaft);
  hasRearDif = static_cast<bool>(rearDif);
  hasRearShaft = static_cast<bool>(rearShaft);
}

void carController::ApplyStats() {
  if (!config) return;
  const CarStatsVO& s = *config->data;
  if (engine::Rigidbody* body = rb.get()) {
    body->SetMass(s.Mass());
    body->SetDrag(s.Drag());
    body->SetAngularDrag(s.GroundAngularDrag());
  }
  // The frame rate is a divisor below, so a target of 0 or less falls back to 60.
  const int frameRate = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
  for (const auto& ref : wheelControllers) {
    WheelController* wheel = ref.get();
    if (!wheel) continue;
    if (engine::ConfigurableJoint* joint = wheel->GetComponent<engine::ConfigurableJoint>()) {
      // The drive and the limit are local copies; nothing reaches the joint until they are set
      // back.
      engine::JointDrive drive = joint->yDrive();
      drive.positionSpring = s.ForwardSuspensionForce();
      drive.positionDamper = s.ForwardSuspensionDamper();
      joint->SetYDrive(drive);
      engine::SoftJointLimit limit = joint->linearLimit();
      limit.limit = s.SuspensionDistance();
      joint->SetLinearLimit(limit);
      joint->SetLinearLimitSpring({s.SuspensionBottomedOutForce(), s.SuspensionBottomedOutDamper()});
    }
    wheel->SetSuspensionDistance(s.SuspensionDistance());
    if (wheel->IsFront()) {
      wheel->SetSpringMaximumForce(s.ForwardSuspensionForce());
      wheel->SetDamperBumpForce(s.ForwardSuspensionDamper());
      wheel->SetDamperReboundForce(s.ForwardSuspensionDamper());
      wheel->driveBalance = s.DriveBalance();
    } else {
      wheel->SetSpringMaximumForce(s.BackSuspensionForce());
      wheel->SetDamperBumpForce(s.BackSuspensionDamper());
      wheel->SetDamperReboundForce(s.BackSuspensionDamper());
      // Front and rear balance add up to 1, the same split accelarationLogic uses for the torque.
      wheel->driveBalance = 1.f - s.DriveBalance();
    }
    wheel->maxDepenetrationForce = s.SuspensionBottomedOutForce();
    wheel->antiSquat = s.AntiSquat();
    wheel->SetBrakeTorque(s.BrakeTorque());
    // Rpm to degrees per rendered frame: 600 rpm at 60 frames per second is 10 turns a second, or
    // 60 degrees a frame.
    wheel->visualAnglelimit = s.MaxVisualRpm() / 60.f / static_cast<float>(frameRate) * 360.f;
    wheel->forwardFriction.slipCoefficient = s.LongitudinalSlipCoeffecient();
    wheel->forwardFriction.forceCoefficient = s.LongitudinalForceCoeffecient();
    wheel->allZDivision = s.AllSuspensionForceZDivision();
    wheel->climbingCoefficient = s.ClimbingCoefficient();
    wheel->maxApplyForceToOthers = s.MaxApplyForceToOthers();
    wheel->climbingSteepness = s.ClimbingSteepness();
    wheel->allZMultiplier = s.AllSuspensionForceZMultiplier();
    wheel->maxZForce = s.MaxZBackwardForce();
    wheel->bodyTorqueMultiplier = s.BodyTorqueMultiplier();
    wheel->maxVelocity = s.MaxSpeed();
  }
  // The joint is looked for two levels above each tyre mesh; a mesh with a shallower hierarchy is
  // skipped.
  for (const auto& ref : TireMeshes) {
    const engine::Transform* tyre = ref.get();
    const engine::Transform* parent = tyre ? tyre->parent() : nullptr;
    const engine::Transform* grandParent = parent ? parent->parent() : nullptr;
    if (!grandParent) continue;
    if (engine::ConfigurableJoint* joint = grandParent->gameObject()->GetComponent<engine::ConfigurableJoint>()) {
      engine::SoftJointLimit limit = joint->linearLimit();
      limit.limit = s.SuspensionDistance();
      joint->SetLinearLimit(limit);
    }
  }
}

// ---- the fixed step -----------------------------------------------------------------------------------------------

void carController::FixedUpdate() {
  if (!config || !rb) return;
  // Nitro overwrites the input with full throttle, except while the driver asks for reverse. It
  // comes first so that the drive force below already uses it.
  if (nitroActive && moveVInput >= 0.f) moveVInput = 1.f;
  CheckFirstLanding();
  UpdateDriveState();
  accelarationLogic();
  if (grounded || controlsLocked) {
    soundSpeedRatio = SpeedRatio(carVelocity.magnitude(), GetMaxSpeed());
  } else {
    // In the air the ratio no longer follows the speed but drifts with the throttle: full input
    // raises it by 1 per second, within 0 to 1.
    soundSpeedRatio = engine::Mathf::Clamp(soundSpeedRatio + engine::Time::fixedDeltaTime() * moveVInput, 0.f, 1.f);
  }
  isGroundedAndMoving = grounded && carVelocity.magnitude() > 0.1f;
}

int carController::GroundedWheelCount() const {
  int touching = 0;
  for (const auto& wheel : wheelControllers) touching += wheel && wheel->hasHit ? 1 : 0;
  return touching;
}

// With fewer wheels than skid marks, two neighbouring marks share a wheel: for four marks and two
// wheels, marks 0 and 1 map to wheel 0, marks 2 and 3 to wheel 1. The result can be null.
const WheelController* carController::SkidMarkWheel(std::size_t index) const {
  const std::size_t wheel = wheelControllers.size() >= skidMarks.size() ? index : index / 2;
  return wheel < wheelControllers.size() ? wheelControllers[wheel].get() : nullptr;
}

// Latches at the first step with at least two wheels down; nothing here clears it again.
void carController::CheckFirstLanding() {
  if (!hasLanded && GroundedWheelCount() > 1) hasLanded = true;
}

void carController::SpinShafts(const engine::GameObject* dif, const engine::GameObject* shaft,
                               engine::Transform* spinner, float rpm) const {
  if (!dif || !shaft) return;
  engine::Transform* shaftTransform = shaft->transform();
  const Vector3 toDifferential = dif->transform()->position() - shaftTransform->position();
  // When the two points coincide there is no direction to look along, so the shaft keeps its
  // rotation.
  if (toDifferential.sqrMagnitude() > 1e-8f) {
    shaftTransform->SetRotation(engine::Quaternion::LookRotation(toDifferential, transform()->up()));
  }
  if (spinner) spinner->Rotate(Vector3::right() * (rpm * engine::Time::deltaTime() * 5.f));
}

// Must run before accelarationLogic, which spends the driveForce set here. It needs a
// configuration and a body, which FixedUpdate has checked.
void carController::UpdateDriveState() {
  const CarStatsVO& s = *config->data;
  engine::Rigidbody& body = *rb;
  carVelocity = transform()->InverseTransformDirection(body.velocity());
  const float ratio = SpeedRatio(carVelocity.magnitude(), s.MaxSpeed());
  const float curve = speedCurve.Evaluate(ratio);
  // Acceleration 10 at full input and a 0.02 s step gives 10 x 1 x 0.02 x 1000 = 200; the speed
  // curve then scales it for the drive force, while soundLoad fades linearly with speed.
  const float base = s.Acceleration() * moveVInput * engine::Time::fixedDeltaTime() * 1000.f;
  driveForce = base * curve;
  soundLoad = base * (1.f - ratio);

  const float exhaust = std::fabs(moveVInput) * curve * exhaustEngineRevMultiplier;
  for (const auto& ref : exhaustParticles) {
    if (engine::ParticleSystem* particles = ref.get()) {
      particles->emission.rateOverTime = baseExhaustRate + exhaust;
      particles->main.startSpeedMultiplier = baseExhaustSpeed + exhaust;
    }
  }
  // Without wheels the ground state is left as it was; this also guarantees TouchDown a non-empty
  // list.
  if (wheelControllers.empty()) return;

  const int touching = GroundedWheelCount();
  const WheelController* first = wheelControllers.front().get();
  const float rpm = first ? first->rpm() : 0.f;
  if (hasFrontDif && hasFrontShaft) SpinShafts(frontDif.get(), frontShaft.get(), frontShaftRotateObject.get(), rpm);
  if (hasRearDif && hasRearShaft) SpinShafts(rearDif.get(), rearShaft.get(), rearShaftRotateObject.get(), rpm);

  // The setting is a count to exceed: with 2, the vehicle is grounded from the third touching
  // wheel on.
  if (touching <= s.NumberOfGroundedWheels()) {
    grounded = false;
    airMultiplier = s.AirMultiplier();
    if (!airDrag) body.SetAngularDrag(s.AirAngularDrag());
    return;
  }
  // Called while grounded is still false, so it runs once per landing and not on every step on the
  // ground.
  if (!grounded) TouchDown(s);
  grounded = true;
  if (!startSoundPlayed) {
    Play(startGameSound.get());
    startSoundPlayed = true;
  }
  airMultiplier = 1.f;
}

// Sums the speed into the ground at the first and last wheel, then reacts if the landing was hard.
// Falling at 5 onto flat ground with both ends touching gives -10, with one end -5. The wheel list
// must not be empty, since its size less one is used as an index.
void carController::TouchDown(const CarStatsVO& s) {
  const Vector3 velocity = rb->velocity();
  landingImpact = 0.f;
  bool endTouching = false;
  const std::size_t last = wheelControllers.size() - 1;
  for (std::size_t i : {std::size_t{0}, last}) {
    const WheelController* wheel = wheelControllers[i].get();
    if (wheel && wheel->hasHit) {
      landingImpact += Vector3::Dot(wheel->wheelHit.normal, velocity);
      endTouching = true;
    }
    if (last == 0) break;  // one wheel is both ends
  }
  // Comes before the early return so that soft landings get the ground drag back too.
  if (!airDrag) rb->SetAngularDrag(s.GroundAngularDrag());
  if (!IsHardLanding(landingImpact, s.MaxSpeed())) return;
  // Stores the end of the impact window, not the moment of the landing.
  impactTime = GameTime::Time() + impactWindowSeconds;
  if (endTouching) Play(impactSound.get());
  for (std::size_t i = 0; i < skidMarks.size(); ++i) {
    const WheelController* owner = SkidMarkWheel(i);
    SkidMarks* marks = skidMarks[i].get();
    if (marks && owner && owner->hasHit) marks->OnImpact();
  }
  lastShakeIntensity = ImpactShakeIntensity(landingImpact, s.MaxSpeed());
  if (NorvaneCameraController* camera = NorvaneCameraController::Instance()) {
    camera->ShakeCameraWithDefaultCurve(impactShakeSeconds, lastShakeIntensity);
  }
}

// True when the input opposes a world z speed beyond BrakingSpeed. Below that speed the same input
// drives the vehicle the other way instead of braking.
bool carController::IsBrakingAgainstMotion() const {
  const float vz = rb ? rb->velocity().z : 0.f;
  return (moveVInput < 0.f && vz > BrakingSpeed) || (moveVInput > 0.f && vz < -BrakingSpeed);
}

void carController::ApplyMotorTorque(WheelController& wheel, float torque) {
  wheel.SetMotorTorque(torque);
  wheel.SetBrakeTorque(0.f);
  isBraking = false;
}

void carController::ConsumeFuelForStep(bool moving) {
  crag::FuelTank* tank = fuelTank.get();
  if (!tank) return;
  const CarStatsVO& s = *config->data;
  // The amount is per call and not scaled by time here; accelarationLogic calls this once per
  // fixed step.
  tank->ConsumeFuel(moving ? s.MovingFuelConsume() : s.FuelConsumeIdle());
}

void carController::accelarationLogic() {
  const CarStatsVO& s = *config->data;
  engine::Rigidbody& body = *rb;
  isSkipping = false;
  const bool input = !controlsLocked && std::fabs(moveVInput) > NoInputThreshold;
  const bool braking = input && IsBrakingAgainstMotion();
  // Braking passes even above the speed limit, so a vehicle that is too fast can still slow down.
  // Other input above the limit falls through to coasting, with idle brake torque and idle fuel
  // use.
  if (input && (body.velocity().magnitude() < baseMaxSpeed + s.MaxSpeed() || braking)) {
    const Vector3 forward = transform()->forward();
    const Vector3 at = groundCheck ? groundCheck->position() : body.worldCenterOfMass();
    if (!wheelControllers.empty()) {
      // Only a vehicle on its wheels is pushed: in the air the push along a raised nose would lift it.
      if (GroundedWheelCount() > 0) body.AddForceAtPosition(forward * (s.RigidBodyForceRatio() * driveForce), at);
      for (const auto& ref : wheelControllers) {
        WheelController* wheel = ref.get();
        if (!wheel) continue;
        if (wheel->skipping) isSkipping = true;
        if (braking) {
          wheel->SetMotorTorque(0.f);
          wheel->SetBrakeTorque(s.BrakeTorque());
          // The first wheel sets isBraking, so the sound plays once per braking and not once per
          // wheel or step.
          if (!isBraking && grounded) Play(brakingSound.get());
          isBraking = true;
          body.AddForce(forward * (s.BrakeForce() * moveVInput), engine::ForceMode::Impulse);
        } else if (std::fabs(wheel->rpm()) < s.MaxRpm() + baseRPM) {
          const float share = wheel->IsFront() ? s.DriveBalance() : 1.f - s.DriveBalance();
          // The wheels get what the direct push leaves. With driveForce 1000, a body ratio of 0.3
          // and a balance of 0.6, the body gets 300, each front wheel 420 and each rear wheel 280.
          ApplyMotorTorque(*wheel, (1.f - s.RigidBodyForceRatio()) * driveForce * share);
        } else {
          wheel->SetMotorTorque(0.f);
        }
      }
    } else {
      body.AddForceAtPosition(forward * driveForce, at);
    }
    ConsumeFuelForStep(true);
    return;
  }
  for (const auto& ref : wheelControllers) {
    if (WheelController* wheel = ref.get()) {
      wheel->SetMotorTorque(0.f);
      wheel->SetBrakeTorque(s.BrakeTorqueIdle());
    }
  }
  // Clearing the flag lets the next braking play its sound again.
  isBraking = false;
  ConsumeFuelForStep(false);
}

// ---- after the frame ----------------------------------------------------------------------------------------------

void carController::LateUpdate() {
  NorvaneCameraController* camera = NorvaneCameraController::Instance();
  if (!camera || !rb) return;
  // Zoom runs from 1 at rest to 1.5 at top speed and goes on rising beyond it, as the ratio is not
  // clamped.
  camera->zoomMultiplier = SpeedRatio(rb->velocity().magnitude(), GetMaxSpeed()) * 0.5f + 1.f;
}

}  // namespace crag
