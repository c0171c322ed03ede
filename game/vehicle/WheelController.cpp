/*
 * Simulates one wheel through three callbacks that the parent NRigidbody raises in each substep.
 * The first places the wheel, casts a fan of rays at the ground and works out the suspension force
 * and contact directions. The second gives that force to the friction model and applies the
 * resulting tyre force to the vehicle, the wheel's own body and a movable ground body. The third
 * turns the visual. Later callbacks read hasHit and wheelHit as the first one left them, so the
 * order matters. Suspension lengths are ratios of the mounted height, startLength, which OnEnable
 * captures.
 */
#include "game/vehicle/WheelController.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/NRigidbody.h"
#include "game/vehicle/StandardFrictionModel.h"

namespace crag {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float scanHalfAngleDegrees = 50.f;
// Keeps the divisions by the rest height finite for a wheel mounted level with its parent's
// origin.
constexpr float minimumRestHeight = 0.01f;
constexpr float wheelShareOfTyreForce = 0.2f;  // the rest goes to the body wrapper
constexpr float fallingClimbLimit = -0.3f;

// One model is shared by the wheels that have none of their own. It is const, so spin, slip and
// force are kept in each wheel's own fields and passed to Step.
const std::shared_ptr<const IFrictionModel>& DefaultFrictionModel() {
  static const std::shared_ptr<const IFrictionModel> model = std::make_shared<StandardFrictionModel>();
  return model;
}

}  // namespace

// Subscriptions and startLength are not copied; OnEnable sets them up for the copy from its own
// height.
WheelController::WheelController(const WheelController& other)
    : engine::Behaviour(other),
      parentNRigidbody(other.parentNRigidbody),
      parentRigidbody(other.parentRigidbody),
      rb(other.rb),
      configurableJoint(other.configurableJoint),
      springVisual(other.springVisual),
      swayBarVisual(other.swayBarVisual),
      spring(other.spring),
      damper(other.damper),
      wheel(other.wheel),
      forwardFriction(other.forwardFriction),
      sideFriction(other.sideFriction),
      frictionModel(other.frictionModel),
      climbingCoefficient(other.climbingCoefficient),
      climbingSteepness(other.climbingSteepness),
      allZDivision(other.allZDivision),
      allZMultiplier(other.allZMultiplier),
      maxZForce(other.maxZForce),
      maxSuspensionForce(other.maxSuspensionForce),
      bodyTorqueMultiplier(other.bodyTorqueMultiplier),
      maxVelocity(other.maxVelocity),
      driveBalance(other.driveBalance),
      antiSquat(other.antiSquat),
      maxApplyForceToOthers(other.maxApplyForceToOthers),
      maxDepenetrationForce(other.maxDepenetrationForce),
      visualAnglelimit(other.visualAnglelimit),
      contactSkin(other.contactSkin),
      groundMask(other.groundMask),
      configChange(other.configChange),
      visualOnlyUpdate(other.visualOnlyUpdate),
      travel(other.travel) {}

// ---- properties and helpers --------------------------------------------------------------------------------------

void WheelController::SetSuspensionDistance(float distance) { travel = std::max(0.f, distance); }

// Judged by the mounting point in the parent's space; z 0 counts as rear.
bool WheelController::IsFront() const { return transform()->localPosition().z > 0.f; }

// True when driving forward up a surface steeper than the limit, or rolling backward where the
// forward direction dips below -0.3, which is uphill in reverse. groundForwardY comes from a unit
// vector along the ground, so it is the sine of the slope: 0.5 means 30 degrees.
bool WheelController::IsClimbing(float groundForwardY, float vehicleVelocityZ, float steepness) {
  return (groundForwardY > steepness && vehicleVelocityZ > 0.f) ||
         (groundForwardY < fallingClimbLimit && vehicleVelocityZ < 0.f);
}

// The push fades linearly with speed: torque 1000 with maxVelocity 40 gives 750 at speed 10 and 0
// from 40 upward. Zero, negative or NaN torque gives 0, and so does a maxVelocity of zero or less.
float WheelController::DriveTorqueForce(float motorTorque, float vehicleSpeed, float maxVelocity) {
  if (!(motorTorque > 0.f)) return 0.f;
  const float share = maxVelocity > 0.f ? std::min(std::fabs(vehicleSpeed) / maxVelocity, 1.f) : 1.f;
  return motorTorque * (1.f - share);
}

float WheelController::RestHeight() const {
  if (std::fabs(startLength) >= minimumRestHeight) return startLength;
  return startLength < 0.f || startLength == 0.f ? -minimumRestHeight : minimumRestHeight;
}

float WheelController::LocalHeight() const { return transform()->localPosition().y; }

// ---- lifecycle ----------------------------------------------------------------------------------------------------

void WheelController::OnEnable() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  if (!configurableJoint) configurableJoint = GetComponent<engine::ConfigurableJoint>();
  if (!parentNRigidbody) {
    // The search starts at the parent, so an NRigidbody on the wheel's own object is not picked.
    if (engine::Transform* parent = transform()->parent()) {
      parentNRigidbody = parent->gameObject()->GetComponentInParent<NRigidbody>();
    }
  }
  if (!parentRigidbody && configurableJoint) parentRigidbody = configurableJoint->connectedBody();
  if (rb) wheel.mass = rb->mass();
  // Mass and height are read before Initialize, which derives inertia, curves and spring length
  // from them. On a re-enable the height is the old rest height again, because ResetValues
  // restored it.
  startLength = LocalHeight();
  Unsubscribe();
  Initialize();
  hasBeenEnabledThisFrame = true;
}

// The subscriptions stay while the wheel is disabled; the substep handlers return early on
// isActiveAndEnabled, and OnEnable renews them.
void WheelController::OnDisable() { ResetValues(); }

void WheelController::OnDestroy() { Unsubscribe(); }

void WheelController::Initialize() {
  if (!frictionModel) frictionModel = DefaultFrictionModel();
  BuildGeometry();
  // Both lengths start equal, so the first step sees no travel speed and the damper gives no kick.
  lengthAtStepStart = spring.length = LocalHeight() / RestHeight();
  if (!usingExternalUpdate) UseInternalUpdate();
  initialized = true;
}

void WheelController::Unsubscribe() {
  preSubstep.reset();
  mainSubstep.reset();
  postSubstep.reset();
}

void WheelController::UseInternalUpdate() {
  usingExternalUpdate = false;
  NRigidbody* parent = parentNRigidbody.get();
  if (!parent) return;
  Unsubscribe();
  preSubstep = parent->OnPrePhysicsSubstep.Subscribe([this](float dt, float t) { OnPrePhysicsSubstep(dt, t); }, Key());
  mainSubstep = parent->OnPhysicsSubstep.Subscribe(
      [this](float dt, float t, int index) { OnPhysicsSubstep(dt, t, index); }, Key());
  postSubstep = parent->OnPostPhysicsSubstep.Subscribe([this](float dt, float t) { OnPostPhysicsSubstep(dt, t); },
                                                       Key());
}

void WheelController::UseExternalUpdate() {
  usingExternalUpdate = true;
  Unsubscribe();
}

// Unlike OnEnable this keeps startLength, so a wheel that is compressed at that moment does not
// make its current height the new rest height.
void WheelController::OnConfigChangeInitialize() {
  Unsubscribe();
  Initialize();
}

void WheelController::ResetValues() {
  Vector3 local = transform()->localPosition();
  local.y = startLength;
  transform()->SetLocalPosition(local);
  if (engine::Rigidbody* body = rb.get()) {
    body->SetVelocity(Vector3::zero());
    body->SetAngularVelocity(Vector3::zero());
    body->SetIsKinematic(true);
  }
  wheel.angularVelocity = wheel.prevAngularVelocity = 0.f;
  prevSpeed = Vector3::zero();
}

// Undoes the kinematic state set by ResetValues. The old contact is dropped so that nothing acts
// on it before the next ground scan.
void WheelController::MakeReady() {
  if (engine::Rigidbody* body = rb.get()) body->SetIsKinematic(false);
  hasHit = false;
}

void WheelController::BuildGeometry() {
  const float rest = std::fabs(RestHeight());
  // Half of mass times radius squared, as for a solid disc: 20 kg and 0.5 give 2.5. The floor
  // keeps inertia above zero.
  if (!wheel.customInertia) wheel.inertia = std::max(0.5f * wheel.mass * wheel.radius * wheel.radius, 0.01f);
  // In rest lengths: travel 0.2 on a rest height of 0.4 allows 1.5.
  spring.maxLength = std::max(1.f + travel / rest, 0.0001f);
  // This curve crosses zero at the rest height. With travel 0.2 and rest 0.4, a length ratio of 1
  // is a compression of 1/3, and -0.2 + 0.6 / 3 is 0, so the spring pushes only when shorter than
  // at rest.
  if (!spring.customForceCurve) spring.forceCurve = engine::AnimationCurve::Linear(0.f, -travel, 1.f, rest);
  if (!damper.customCurves) {
    damper.bumpCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, rest);
    damper.reboundCurve = damper.bumpCurve;
  }
  // Angles run evenly from -50 to +50 degrees, with 0 pointing straight down. The directions are
  // in the wheel's frame, and DetectGround turns them into world space.
  for (int i = 0; i < ScanAngleCount; ++i) {
    const float a = (-scanHalfAngleDegrees + 2.f * scanHalfAngleDegrees * static_cast<float>(i) /
                                                 static_cast<float>(ScanAngleCount - 1)) *
                    Mathf::Deg2Rad;
    scanDirections[static_cast<std::size_t>(i)] = Vector3(0.f, -std::cos(a), std::sin(a));
  }
  prevRadius = wheel.radius;
  prevWidth = wheel.width;
  prevTravel = travel;
  ++geometryVersion;
}

// ---- substeps -----------------------------------------------------------------------------------------------------

void WheelController::OnPrePhysicsSubstep(float dt, float /*t*/) {
  NRigidbody* parent = parentNRigidbody.get();
  if (!initialized || !isActiveAndEnabled() || !parent) return;
  fixedDeltaTime = dt;
  // Picks up geometry changed at run time. Radius and width must differ by more than 0.01, while
  // any change of travel triggers a rebuild, which also replaces the curves not marked as custom.
  if (std::fabs(wheel.radius - prevRadius) > 0.01f || std::fabs(wheel.width - prevWidth) > 0.01f ||
      travel != prevTravel) {
    BuildGeometry();
  }
  // Suspension divides by maxLength, which could have been changed since the last rebuild.
  spring.maxLength = std::max(spring.maxLength, 0.0001f);
  CachePose(*parent);
  if (visualOnlyUpdate) {
    DetectGround();
    UpdateContact();
    return;
  }
  const engine::Rigidbody* body = parentRigidbody ? parentRigidbody.get() : parent->targetRigidbody.get();
  // A kinematic vehicle gets no new contact data; OnPhysicsSubstep makes the same test, so the old
  // data is not used for forces.
  if (body && !body->isKinematic()) {
    // The order counts: Suspension needs hasHit and the normal from the scan, and WheelStep copies
    // the suspension force into wheelHit.
    DetectGround();
    Suspension(*parent);
    UpdateContact();
    WheelStep(*parent);
  }
}

void WheelController::CachePose(const NRigidbody& parent) {
  if (parent.CurrentSubstep() == 0) {
    const Quaternion rotation = transform()->rotation();
    wheel.worldPosition = transform()->position();
    wheel.up = rotation * Vector3::up();
    wheel.forward = rotation * Vector3::forward();
    wheel.right = rotation * Vector3::right();
    // The total gathers over all substeps of a fixed step, so it is cleared only in the first.
    totalForceThisUpdate = Vector3::zero();
    return;
  }
  // Later substeps see the wheel where the body has carried it since the step began.
  const Quaternion delta = parent.StepRotationDelta();
  wheel.worldPosition = parent.MoveWithStep(wheel.worldPosition);
  wheel.up = delta * wheel.up;
  wheel.forward = delta * wheel.forward;
  wheel.right = delta * wheel.right;
}

void WheelController::DetectGround() {
  const float reach = wheel.radius + contactSkin;
  engine::RaycastHit best;
  float bestDepth = -Mathf::Infinity;
  std::array<Vector3, ScanAngleCount> directions;
  for (std::size_t i = 0; i < directions.size(); ++i) {
    const Vector3& d = scanDirections[i];
    directions[i] = wheel.right * d.x + wheel.up * d.y + wheel.forward * d.z;
  }
  engine::Physics::RaycastFan(wheel.worldPosition, directions, scanHits, reach, groundMask,
                              engine::QueryTriggerInteraction::Ignore);
  // The deepest ray wins. With radius 0.5 a hit at 0.45 has depth 0.05, while one at 0.52 inside
  // the contact skin has -0.02 and still counts, which is why the search starts at minus infinity.
  for (const engine::RaycastHit& hit : scanHits) {
    if (hit.collider == nullptr) continue;
    const float depth = wheel.radius - hit.distance;
    if (depth > bestDepth) {
      bestDepth = depth;
      best = hit;
    }
  }
  hasHit = best.collider != nullptr;
  if (!hasHit) return;
  wheelHit.point = best.point;
  wheelHit.normal = best.normal;
  wheelHit.distance = Vector3::Distance(wheel.worldPosition, best.point);
  wheelHit.collider = best.collider;
  wheelHit.groundBody = best.rigidbody;
  // Only a dynamic ground body contributes a velocity; static and kinematic ground count as
  // standing still.
  wheelHit.groundVelocity =
      best.rigidbody && !best.rigidbody->isKinematic() ? best.rigidbody->GetPointVelocity(best.point) : Vector3::zero();
}

void WheelController::UpdateContact() {
  if (!hasHit) {
    wheelHit.collider.reset();
    wheelHit.groundBody.reset();
    wheelHit.groundVelocity = Vector3::zero();
    // In the air the wheel's own axes stand in for the ground directions, so forward speed can
    // still be measured.
    wheelHit.forwardDir = wheel.forward;
    wheelHit.sidewaysDir = wheel.right;
    wheelHit.forwardSlip = wheelHit.sidewaysSlip = 0.f;
    wheelHit.force = 0.f;
    return;
  }
  const Vector3 n = wheelHit.normal;
  Vector3 forward = Vector3::ProjectOnPlane(wheel.forward, n).normalized();
  // A wheel pointing straight into a wall has a forward axis parallel to the normal, and the
  // projection vanishes. The cross product then supplies a direction along the surface; on flat
  // ground it would equal forward.
  if (forward == Vector3::zero()) forward = Vector3::Cross(wheel.right, n).normalized();
  wheelHit.forwardDir = forward;
  wheelHit.sidewaysDir = Vector3::Cross(n, forward).normalized();
}

void WheelController::Suspension(NRigidbody& parent) {
  if (configChange) return;
  engine::Rigidbody* body = rb.get();
  if (body) {
    Vector3 velocity = body->velocity();
    const float loss = prevSpeed.z - velocity.z;
    // Softens a sudden loss of forward speed against a surface that faces back at the wheel. If z
    // falls from 20 to 12, allZDivision 4 leaves 18; with normal z -0.5 and allZMultiplier 0.5 the
    // body also gains 8 x 0.5 x 0.5 = 2 upward, capped by maxZForce.
    if (hasHit && velocity.z > 0.f && wheelHit.normal.z < 0.f && loss > 1.f) {
      velocity.z = prevSpeed.z - loss / std::max(allZDivision, 1.f);
      velocity.y += std::min(loss * allZMultiplier * -wheelHit.normal.z, std::max(0.f, maxZForce));
      body->SetVelocity(velocity);
    }
    // Read after the correction, so the next comparison starts from the restored speed.
    prevSpeed = body->velocity();
  }

  const float ratio = LocalHeight() / RestHeight();
  if (engine::Transform* visual = springVisual.get()) {
    const float c = std::max(ratio, 0.3f);
    Vector3 scale = visual->localScale();
    // Ratio 1 shows the spring at full scale, 0.55 at 0.7, and 0.3 or less at about 0.53.
    scale.y = Mathf::Clamp((c + 0.5f) / 1.5f, 0.5f, 1.f);
    visual->SetLocalScale(scale);
  }
  if (engine::Transform* swayBar = swayBarVisual.get()) swayBar->LookAt(transform()->position(), wheel.up);

  if (hasHit) {
    const Vector3 n = wheelHit.normal;
    const float side = transform()->localPosition().z < 0.f ? -1.f : 1.f;
    // On flat ground the normal is (0, 1, 0) and the z part vanishes. On a slope the z part has
    // opposite signs for wheels mounted behind the parent's origin and the others.
    const Vector3 push(0.f, n.y * parent.mass * 30.f, n.z * parent.mass * 12.f * side);
    parent.AddForceAtPosition(Vector3::zero(), wheelHit.point, false, push);
  }

  // Travel speed over the whole fixed step: the wheel body moves only between fixed steps.
  if (parent.CurrentSubstep() == 0) {
    // Negative while the wheel is being pushed in: a ratio going from 1 to 0.95 in 0.02 s gives
    // -2.5.
    spring.velocity = parent.fdt > 0.f ? (ratio - lengthAtStepStart) / parent.fdt : 0.f;
    lengthAtStepStart = ratio;
  }
  spring.length = ratio;
  spring.compression = (spring.maxLength - spring.length) / spring.maxLength;
  // Travel 0.2 on a rest height of 0.4 bottoms out below a ratio of 0.5.
  spring.bottomedOut = spring.length < 1.f - travel / std::fabs(RestHeight());
  if (hasHit) {
    spring.force = spring.maxForce * spring.forceCurve.Evaluate(spring.compression);
    const float speed = std::fabs(spring.velocity) / 10.f;
    // Travel speed is scaled by a tenth to fit the curve and scaled back afterwards. Compression
    // adds to the spring force and extension takes away from it.
    damper.force = spring.velocity <= 0.f ? damper.bumpForce * damper.bumpCurve.Evaluate(speed) * 10.f
                                          : -damper.reboundForce * damper.reboundCurve.Evaluate(speed) * 10.f;
    // The lower limit of 0 means that strong rebound damping cannot pull the vehicle toward the
    // ground.
    suspensionForceMagnitude = std::min(std::max(spring.force + damper.force, 0.f), maxSuspensionForce);
  } else {
    spring.force = 0.f;
    damper.force = 0.f;
    suspensionForceMagnitude = std::min(maxSuspensionForce, 0.f);
  }
}

void WheelController::WheelStep(const NRigidbody& parent) {
  const float height = LocalHeight();
  float load = 1000.f;
  // The load drops as the wheel hangs lower: a rest height of -0.4 gives 800 at -0.5, and a
  // compressed -0.3 would give 1333 but is held at 1000. A height near zero skips the division and
  // keeps 1000.
  if (std::fabs(height) > 1e-4f) load = Mathf::Clamp(1000.f * startLength / height, 0.f, 1000.f);
  if (skipping) {
    const float vz = parent.velocity.z;
    load *= vz != 0.f ? vz * 10.f : 0.001f;
  }
  wheel.load = load;
  // The normal is first flattened across the wheel's forward axis, so a slope along the direction
  // of travel does not count as camber.
  wheel.camber = hasHit ? Vector3::SignedAngle(wheel.up, Vector3::ProjectOnPlane(wheelHit.normal, wheel.forward),
                                               wheel.forward)
                        : 0.f;
  wheelHit.force = hasHit ? suspensionForceMagnitude : 0.f;
}

void WheelController::OnPhysicsSubstep(float dt, float /*t*/, int /*index*/) {
  NRigidbody* parent = parentNRigidbody.get();
  if (!initialized || !isActiveAndEnabled() || !parent || configChange || visualOnlyUpdate) return;
  const engine::Rigidbody* vehicle = parentRigidbody ? parentRigidbody.get() : parent->targetRigidbody.get();
  if (vehicle && vehicle->isKinematic()) return;

  // Measured relative to the ground, so a wheel carried along by a moving body shows no slip from
  // that motion.
  const Vector3 contactVelocity = parent->GetPointVelocity(wheel.worldPosition) - wheelHit.groundVelocity;
  forwardFriction.speed = Vector3::Dot(contactVelocity, wheelHit.forwardDir);
  sideFriction.speed = hasHit ? Vector3::Dot(contactVelocity, wheelHit.sidewaysDir) : 0.f;

  // Each subscribed wheel adds one listener, so the listener count stands for the number of
  // wheels; another listener on this event would shrink each wheel's share of the mass.
  const int wheels = std::max<int>(1, static_cast<int>(parent->OnPhysicsSubstep.ListenerCount()));
  FrictionInput input;
  input.dt = dt;
  input.radius = wheel.radius;
  input.inertia = wheel.inertia;
  // Mass 1200 with four wheels gives 300 each at balance 0.5 and 450 at 0.75.
  input.effectiveMass = parent->mass * 2.f * Mathf::Clamp(driveBalance, 0.05f, 0.95f) / static_cast<float>(wheels);
  input.normalForce = wheelHit.force;
  input.motorTorque = wheel.motorTorque;
  input.brakeTorque = wheel.brakeTorque;
  input.hasContact = hasHit;
  // Runs without contact too, with hasContact telling the model so. The slip and force used below
  // are read after this call.
  frictionModel->Step(input, wheel.angularVelocity, forwardFriction, sideFriction);
  wheel.rpm = wheel.angularVelocity * RpmPerRadianPerSecond;

  // The real rigid bodies are pushed in every substep, so each push is cut to its part of the
  // fixed step: 0.005 s of 0.02 s applies a quarter. The parent wrapper receives its forces
  // unscaled.
  const float stepShare = parent->fdt > 0.f ? dt / parent->fdt : 1.f;
  if (hasHit) {
    wheelHit.forwardSlip = forwardFriction.slip;
    wheelHit.sidewaysSlip = sideFriction.slip;
    Vector3 surfaceForce = wheelHit.forwardDir * forwardFriction.force + wheelHit.sidewaysDir * sideFriction.force;
    if (IsClimbing(wheelHit.forwardDir.y, parent->velocity.z, climbingSteepness)) surfaceForce *= climbingCoefficient;

    const float drive = DriveTorqueForce(wheel.motorTorque, parent->velocity.magnitude(), maxVelocity);
    if (drive != 0.f) {
      // Along the world's forward whatever the wheel's pitch, so on a slope it does not tip with the vehicle.
      const Vector3 push = Vector3::forward() * (drive * bodyTorqueMultiplier);
      parent->AddForceAtPosition(Vector3::zero(), wheelHit.point, false, push);
    }
    // A tyre force of 1000 gives 800 to the vehicle here and 200, scaled by stepShare, to the
    // wheel's own body.
    parent->AddForceAtPosition(surfaceForce * (1.f - wheelShareOfTyreForce), wheelHit.point, false);
    if (engine::Rigidbody* own = rb.get()) {
      own->AddForceAtPosition(surfaceForce * wheelShareOfTyreForce * stepShare, wheelHit.point);
    }
    if (engine::Rigidbody* ground = wheelHit.groundBody.get(); ground && !ground->isKinematic()) {
      // The ground gets the opposite force, limited before scaling so that a light body is not
      // flung away by a heavy vehicle.
      ground->AddForceAtPosition(-Vector3::ClampMagnitude(surfaceForce, maxApplyForceToOthers) * stepShare,
                                 wheelHit.point);
    }
    // antiSquat 0.5, force 2000 and radius 0.5 give a torque of 500 about the wheel's axis; the
    // clamp limits it to the tyre force's full moment.
    parent->AddTorque(wheel.right * (Mathf::Clamp(antiSquat, -1.f, 1.f) * forwardFriction.force * wheel.radius));
    totalForceThisUpdate += surfaceForce / static_cast<float>(parent->Substeps()) / 50.f;
    // The body receives the reaction to the wheel's change of spin: inertia 2.5 going from 10 to
    // 10.2 rad/s in 0.005 s gives -100. The first fixed step after enabling is left out, as the
    // spin has just been reset.
    if (!hasBeenEnabledThisFrame) {
      parent->AddTorque(wheel.right * (-(wheel.angularVelocity - wheel.prevAngularVelocity) * wheel.inertia / dt));
    }
  }
  // Kept in the air too, so a wheel spun up in the air does not kick the body on touch-down.
  wheel.prevAngularVelocity = wheel.angularVelocity;
}

void WheelController::OnPostPhysicsSubstep(float dt, float /*t*/) {
  NRigidbody* parent = parentNRigidbody.get();
  if (!initialized || !isActiveAndEnabled() || !parent) return;
  PlaceVisual(dt);
  // Cleared in the last substep, so the exception covers the whole first step.
  if (parent->CurrentSubstep() == parent->Substeps() - 1) hasBeenEnabledThisFrame = false;
}

void WheelController::PlaceVisual(float dt) {
  engine::Transform* visual = wheel.visual.get();
  if (!visual) return;
  const int frameRate = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
  // Turns a limit per drawn frame into one per substep: 20 degrees at 60 frames and 0.005 s allows
  // 6, so a wheel at 30 rad/s, which would turn about 8.6, is shown turning 6.
  const float limit = std::fabs(visualAnglelimit) * static_cast<float>(frameRate) * dt;
  const float step = Mathf::Clamp(wheel.angularVelocity * dt * Mathf::Rad2Deg, -limit, limit);
  // Wrapped to one turn so the angle does not grow without end and lose precision.
  wheel.visualAngle = Mathf::Repeat(wheel.visualAngle + step, 360.f);
  visual->SetLocalRotation(Quaternion::Euler(wheel.visualAngle, 0.f, 0.f));
}

}  // namespace crag
