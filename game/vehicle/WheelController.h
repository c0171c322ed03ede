#pragma once
// One wheel with its suspension and tyre. The wheel is its own small rigid body (a sphere collider with a
// frictionless material) on a configurable joint to the vehicle body: the joint's vertical drive is the suspension
// spring and the physics contact carries the wheel on the ground. All tangential tyre forces are this
// component's: it has no callbacks of its own and runs inside the body wrapper's substeps.
//
// Per substep: pre (ground scan, suspension, contact and load), main (tyre forces from the friction model, slope
// boost, drive torque, anti-squat and spin reaction, all fed to the body wrapper; a fifth of the tyre force also
// to the wheel body) and post (the visual spin).
//
// Ground scan: a fan of rays over the lower half of the tyre (and across its width), each as long as the radius
// plus `contactSkin`; the contact is the deepest hit, so a step face ahead is found before the tyre reaches it.
//
// The tyre force goes four fifths to the body wrapper at the contact point and one fifth to the wheel body there
// (which passes it on through the joint), so the vehicle gets the tyre force once.
//
// allZMultiplier and maxZForce: when the tyre runs into a face that looks back at it (a step, a steep rise) and
// loses forward speed, it keeps 1 / allZDivision of the loss and is lifted by loss x allZMultiplier (times how
// squarely the face looks back), at most maxZForce units/s, so it climbs over instead of stopping dead.

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/vehicle/Damper.h"
#include "game/vehicle/Friction.h"
#include "game/vehicle/IFrictionModel.h"
#include "game/vehicle/Spring.h"
#include "game/vehicle/Wheel.h"
#include "game/vehicle/WheelHit.h"

namespace engine {
class ConfigurableJoint;
class Rigidbody;
class Transform;
}  // namespace engine

namespace crag {

class NRigidbody;

class WheelController : public engine::Behaviour {
 public:
  static constexpr float RpmPerRadianPerSecond = 9.55f;
  static constexpr int ScanAngleCount = 5;

  WheelController() = default;
  // Settings and records; the copy finds its own bodies and subscribes when it is enabled.
  WheelController(const WheelController& other);

  // ---- wiring (editor data; found on enable when empty) ----
  engine::Ref<NRigidbody> parentNRigidbody;
  engine::Ref<engine::Rigidbody> parentRigidbody;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::ConfigurableJoint> configurableJoint;
  engine::Ref<engine::Transform> springVisual;   // optional: scaled with the compression
  engine::Ref<engine::Transform> swayBarVisual;  // optional: points at the wheel

  // ---- records ----
  Spring spring;
  Damper damper;
  Wheel wheel;
  Friction forwardFriction;
  Friction sideFriction;
  std::shared_ptr<const IFrictionModel> frictionModel;  // stateless; shared by copies
  WheelHit wheelHit;

  // ---- tuning (set by the vehicle from its statistics) ----
  float climbingCoefficient = 1.f;
  float climbingSteepness = 0.3f;
  float allZDivision = 10.f;
  float allZMultiplier = 1.2f;
  float maxZForce = 10.f;
  float maxSuspensionForce = 250000.f;
  float bodyTorqueMultiplier = 0.1f;
  float maxVelocity = 100.f;
  float driveBalance = 0.5f;
  float antiSquat = -0.12f;
  float maxApplyForceToOthers = 10000.f;
  float maxDepenetrationForce = 1000.f;  // the joint's limit spring does the bottoming out; kept for the record
  float visualAnglelimit = 100.f;        // degrees of visual spin per rendered frame
  float contactSkin = 0.05f;             // how far beyond the radius the ground still counts as touching
  engine::LayerMask groundMask = engine::LayerMask::Everything();

  // ---- state ----
  bool hasHit = false;
  bool configChange = false;
  bool skipping = false;  // on "Road" ground and driven or braking (set by the skid marks)
  bool visualOnlyUpdate = false;
  float startLength = 0.f;
  float fixedDeltaTime = 0.f;
  float suspensionForceMagnitude = 0.f;
  engine::Vector3 prevSpeed{};
  engine::Vector3 totalForceThisUpdate{};

  // ---- properties ----
  [[nodiscard]] float suspensionDistance() const { return travel; }
  void SetSuspensionDistance(float distance);
  [[nodiscard]] float springMaximumForce() const { return spring.maxForce; }
  void SetSpringMaximumForce(float force) { spring.maxForce = force; }
  [[nodiscard]] float damperBumpForce() const { return damper.bumpForce; }
  void SetDamperBumpForce(float force) { damper.bumpForce = force; }
  [[nodiscard]] float damperReboundForce() const { return damper.reboundForce; }
  void SetDamperReboundForce(float force) { damper.reboundForce = force; }
  [[nodiscard]] float brakeTorque() const { return wheel.brakeTorque; }
  void SetBrakeTorque(float torque) { wheel.brakeTorque = torque; }
  [[nodiscard]] float motorTorque() const { return wheel.motorTorque; }
  void SetMotorTorque(float torque) { wheel.motorTorque = torque; }
  [[nodiscard]] float rpm() const { return wheel.rpm; }
  [[nodiscard]] float radius() const { return wheel.radius; }
  void SetRadius(float value) { wheel.radius = value; }
  [[nodiscard]] engine::Transform* Visual() const { return wheel.visual.get(); }
  [[nodiscard]] bool IsFront() const;
  // Bumped whenever the geometry (tyre size, travel) is rebuilt.
  [[nodiscard]] int GeometryVersion() const { return geometryVersion; }

  bool GetGroundHit(WheelHit& hit) const {
    hit = wheelHit;
    return hasHit;
  }
  void ResetValues();
  void MakeReady();
  void OnConfigChangeInitialize();
  void UseInternalUpdate();
  void UseExternalUpdate();

  // Whether the slope boost applies: the ground ahead rises more than `steepness` while the vehicle moves forward,
  // or falls steeper than -0.3 while it moves backward.
  [[nodiscard]] static bool IsClimbing(float groundForwardY, float vehicleVelocityZ, float steepness);
  // The drive force whose moment the wheel gives the body: motor torque fading to 0 at maxVelocity.
  [[nodiscard]] static float DriveTorqueForce(float motorTorque, float vehicleSpeed, float maxVelocity);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The three substep handlers (subscribed by UseInternalUpdate).
  void OnPrePhysicsSubstep(float dt, float t);
  void OnPhysicsSubstep(float dt, float t, int index);
  void OnPostPhysicsSubstep(float dt, float t);

 private:
  void Initialize();
  void Unsubscribe();
  void BuildGeometry();
  void CachePose(const NRigidbody& parent);
  void DetectGround();
  void UpdateContact();
  void Suspension(NRigidbody& parent);
  void WheelStep(const NRigidbody& parent);
  void PlaceVisual(float dt);
  [[nodiscard]] float RestHeight() const;
  [[nodiscard]] float LocalHeight() const;

  float travel = 0.4f;
  float prevRadius = -1.f;
  float prevWidth = -1.f;
  float prevTravel = -1.f;
  float lengthAtStepStart = 1.f;
  int geometryVersion = 0;
  bool initialized = false;
  bool hasBeenEnabledThisFrame = false;
  bool usingExternalUpdate = false;
  std::array<engine::Vector3, ScanAngleCount> scanDirections{};  // in the wheel's (right, up, forward) frame
  std::array<engine::RaycastHit, ScanAngleCount> scanHits{};       // the last scan's answers, one per direction
  engine::Subscription preSubstep;
  engine::Subscription mainSubstep;
  engine::Subscription postSubstep;
};

}  // namespace crag
