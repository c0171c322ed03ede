/*
 * Turns a blueprint into a tree of objects under one root. BuildVehicle puts the rigid body and
 * the driving components on the root, then adds body parts, driver, sensor, exhaust and wheels as
 * children, with small helpers that share a Build record. The wheels have their own rigid bodies,
 * tied to the root's by joints, and are listed on the car in blueprint order. Components are added
 * in a deliberate order, because later ones are handed pointers to earlier ones, and the run
 * effects come last because they read the finished car and its fuel tank.
 */
#include "content/vehicles/VehicleBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/vehicles/VehicleRunEffects.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/resources/UpgradeResourceData.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/vehicle/CarConfigSO.h"
#include "game/vehicle/FenderRotationHelper.h"
#include "game/vehicle/FuelTank.h"
#include "game/vehicle/GravityCustom.h"
#include "game/vehicle/InputController.h"
#include "game/vehicle/NRigidbody.h"
#include "game/vehicle/UpgradeControllerOnCar.h"
#include "game/vehicle/WheelController.h"
#include "game/vehicle/carController.h"

namespace crag {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

constexpr int vehicleLayerIndex = 8;
constexpr std::string_view vehicleLayerName = "Vehicle";
constexpr std::string_view sensorTag = "ignoreSensor";
constexpr float shaftRadius = 0.05f;

// What the helpers share during one build. It holds a reference to the root, so it must not
// outlive the BuildVehicle call. The material is white and colours go into the meshes, which lets
// one material serve the whole vehicle.
struct Build {
  GameObject& root;
  int layer;
  std::shared_ptr<engine::Material> material;
};

// Position and angles are local to the parent. The layer is set on every object made here, which
// is what lets the wheels' ground mask leave the vehicle's own parts out.
GameObject* Child(const Build& b, std::string name, Transform* parent, Vector3 position, Vector3 euler = {}) {
  GameObject* go = engine::World::Current().CreateGameObject(std::move(name), parent);
  go->transform()->SetLocalPosition(position);
  go->transform()->SetLocalEulerAngles(euler);
  go->SetLayer(b.layer);
  return go;
}

void Show(const Build& b, GameObject* go, std::shared_ptr<engine::Mesh> mesh) {
  go->AddComponent<engine::MeshFilter>(std::move(mesh));
  go->AddComponent<engine::MeshRenderer>(b.material);
}

GameObject* Piece(const Build& b, std::string name, Transform* parent, std::shared_ptr<engine::Mesh> mesh,
                  Vector3 position, Vector3 euler = {}) {
  GameObject* go = Child(b, std::move(name), parent, position, euler);
  Show(b, go, std::move(mesh));
  return go;
}

// The meaning of size depends on the shape, so a part's numbers cannot be carried over when its
// shape changes.
std::shared_ptr<engine::Mesh> PartMesh(const BodyPart& part) {
  switch (part.shape) {
    case PartShape::Box:
      return MeshBuilder::Box(part.size, part.color);
    case PartShape::Wedge:
      return MeshBuilder::Wedge(part.size, part.drop, part.color);
    case PartShape::Cylinder:
      // Size is read as radius, height and segment count: {0.4, 0.24, 12} gives a disc of radius
      // 0.4, 0.24 thick, with 12 sides. The cast drops any fraction of the count.
      return MeshBuilder::Cylinder(part.size.x, part.size.y, static_cast<int>(part.size.z), part.color);
    case PartShape::Sphere:
      return MeshBuilder::Sphere(part.size.x, static_cast<int>(part.size.y), part.color);
  }
  // Reached only by a value outside the four shapes.
  return nullptr;
}

// Built on the first call and shared by the wheels of every vehicle, so a change to the returned
// material shows on all of them.
const std::shared_ptr<engine::PhysicMaterial>& TyreMaterial() {
  // The tyre forces are the wheel controller's; the contact only carries the wheel.
  static const std::shared_ptr<engine::PhysicMaterial> material = [] {
    auto m = std::make_shared<engine::PhysicMaterial>();
    m->SetDynamicFriction(0.f);
    m->SetStaticFriction(0.f);
    m->SetBounciness(0.f);
    // Minimum takes the lower of the two touching materials' values, so a rough or bouncy ground
    // does not raise the zeros set above.
    m->SetFrictionCombine(engine::PhysicMaterialCombine::Minimum);
    m->SetBounceCombine(engine::PhysicMaterialCombine::Minimum);
    return m;
  }();
  return material;
}

// The parts hang from one object at the hips, so the lean tips the whole figure about the seat.
// Torso, arms and visor are for show; the head alone gets a collider.
void Driver(const Build& b, const VehicleBlueprint& bp) {
  GameObject* driver = Child(b, "Driver", b.root.transform(), bp.seat, {bp.driverLean, 0.f, 0.f});
  Transform* t = driver->transform();
  Piece(b, "Torso", t, MeshBuilder::Box({0.42f, 0.6f, 0.3f}, bp.suitColor), {0.f, 0.32f, 0.f});
  Piece(b, "Arms", t, MeshBuilder::Box({0.5f, 0.14f, 0.5f}, bp.suitColor), {0.f, 0.46f, 0.22f}, {20.f, 0.f, 0.f});
  // The torso is 0.6 high around 0.32, so it ends at 0.62. The head's centre is one radius and a
  // 0.02 gap above that: with radius 0.2 it sits at 0.84.
  GameObject* head = Child(b, "Head", t, {0.f, 0.62f + bp.headRadius + 0.02f, 0.02f});
  Show(b, head, MeshBuilder::Sphere(bp.headRadius, 8, bp.helmetColor));
  head->AddComponent<engine::SphereCollider>()->SetRadius(bp.headRadius);
  // Hung on the head so it follows it. With radius 0.2 the visor's centre is 0.17 ahead and its
  // front 0.21, so it stands 0.01 out of the sphere.
  Piece(b, "Visor", head->transform(), MeshBuilder::Box({bp.headRadius * 1.5f, bp.headRadius * 0.5f, 0.08f}, {30, 36, 48, 255}),
        {0.f, 0.02f, bp.headRadius * 0.85f});
}

void Exhaust(const Build& b, const VehicleBlueprint& bp, carController& car) {
  // Puffs go backward and a little up.
  GameObject* go = Child(b, "Exhaust", b.root.transform(), bp.exhaust, {-15.f, 180.f, 0.f});
  Show(b, go, MeshBuilder::Cylinder(0.06f, 0.25f, 6, {70, 70, 74, 255}));
  auto* particles = go->AddComponent<engine::ParticleSystem>();
  particles->main.startLifetime = {0.5f, 0.8f};
  particles->main.startSpeed = 1.f;
  particles->main.startSize = {0.18f, 0.3f};
  particles->main.startColor = engine::Color(0.55f, 0.55f, 0.58f, 0.55f);
  particles->main.startColorAlt = engine::Color(0.7f, 0.7f, 0.72f, 0.45f);
  // Negative, so the puffs drift up instead of falling.
  particles->main.gravityModifier = -0.04f;
  particles->main.maxParticles = 48;
  // Puffs already out stay where they are in the world and trail behind a moving vehicle.
  particles->main.simulationSpace = engine::ParticleSimulationSpace::World;
  particles->emission.rateOverTime = car.baseExhaustRate;
  particles->shape.angle = 12.f;
  particles->colorOverLifetime.enabled = true;
  particles->colorOverLifetime.start = engine::Color::white();
  particles->colorOverLifetime.end = engine::Color(1.f, 1.f, 1.f, 0.f);
  particles->sizeOverLifetime.enabled = true;
  particles->sizeOverLifetime.start = 0.6f;
  particles->sizeOverLifetime.end = 1.8f;
  car.exhaustParticles.emplace_back(particles);
}

// The joint locks the wheel body's rotation to the vehicle, so the spin has to be shown on a
// child. That child holds the tyre, hub and spokes and is handed to the controller as its visual.
void WheelVisual(const Build& b, const VehicleBlueprint& bp, const WheelSpec& spec, Transform* wheel,
                 WheelController& controller) {
  GameObject* visual = Child(b, "Visual", wheel, {});
  Transform* v = visual->transform();
  const Vector3 sideways{0.f, 0.f, 90.f};  // cylinders stand on y; the axle is x
  Piece(b, "Tyre", v, MeshBuilder::Cylinder(spec.radius, spec.width, 14, bp.tyreColor), {}, sideways);
  Piece(b, "Hub", v, MeshBuilder::Cylinder(spec.radius * 0.5f, spec.width + 0.03f, 7, bp.hubColor), {}, sideways);
  // Light spokes on the outer face, so the spin reads.
  const float face = spec.width * 0.5f + 0.03f;
  // Half a spoke's length. On a wheel of radius 0.5 and width 0.34 the spokes are 0.85 long, short
  // of the tyre's edge, and span x 0.185 to 0.215, starting just where the hub ends.
  const float spoke = spec.radius * 0.85f;
  Piece(b, "SpokeA", v, MeshBuilder::Box({0.03f, spoke * 2.f, spec.radius * 0.16f}, bp.hubColor), {face, 0.f, 0.f});
  Piece(b, "SpokeB", v, MeshBuilder::Box({0.03f, spec.radius * 0.16f, spoke * 2.f}, bp.hubColor), {face, 0.f, 0.f});
  controller.wheel.visual = v;
}

// Makes one wheel as a child of the root with its own rigid body, joins it to the vehicle's body
// so that it can slide up and down, and returns the controller for the caller to list on the car.
// The body and wrapper must already exist.
WheelController* BuildWheel(const Build& b, const VehicleBlueprint& bp, const WheelSpec& spec,
                            engine::Rigidbody& body, NRigidbody& wrapper) {
  GameObject* go = Child(b, spec.name, b.root.transform(), spec.position);
  auto* rb = go->AddComponent<engine::Rigidbody>();
  rb->SetMass(spec.mass);
  rb->SetDrag(0.f);
  rb->SetAngularDrag(0.f);
  // Built-in gravity is off because the GravityCustom component added below supplies the pull;
  // with both, it would count twice.
  rb->SetUseGravity(false);
  // Leaves movement in y and z and rotation about x, which holds the wheel in the vehicle's
  // driving plane.
  rb->SetConstraints(engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotationY |
                     engine::RigidbodyConstraints::FreezeRotationZ);
  rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  rb->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
  // Zero keeps a wheel at rest from being put to sleep.
  rb->SetSleepThreshold(0.f);
  auto* sphere = go->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(spec.radius);
  sphere->SetSharedMaterial(TyreMaterial());

  auto* joint = go->AddComponent<engine::ConfigurableJoint>();
  joint->SetConnectedBody(&body);
  // With x as the axis and y as the secondary axis, the joint's own X, Y and Z match those of the
  // vehicle, so the motions below can be read in the blueprint's terms.
  joint->SetAxis(Vector3::right());
  joint->SetSecondaryAxis(Vector3::up());
  joint->SetXMotion(engine::ConfigurableJointMotion::Locked);
  // The suspension stroke: the one direction in which the wheel may move against the body. The
  // other five are locked.
  joint->SetYMotion(engine::ConfigurableJointMotion::Limited);
  joint->SetZMotion(engine::ConfigurableJointMotion::Locked);
  joint->SetAngularXMotion(engine::ConfigurableJointMotion::Locked);
  joint->SetAngularYMotion(engine::ConfigurableJointMotion::Locked);
  joint->SetAngularZMotion(engine::ConfigurableJointMotion::Locked);

  auto* wheel = go->AddComponent<WheelController>();
  // The controller gets the same radius, width and mass as the collider and rigid body above; keep
  // them in step, or the tyre forces and the contact will describe different wheels.
  wheel->wheel.radius = spec.radius;
  wheel->wheel.width = spec.width;
  wheel->wheel.mass = spec.mass;
  wheel->parentNRigidbody = &wrapper;
  wheel->parentRigidbody = &body;
  wheel->rb = rb;
  wheel->configurableJoint = joint;
  // One bit per layer to ignore, then inverted, so every remaining layer counts as ground. For
  // vehicle layer 8 the first term is 1 << 8 = 256. Without that bit the scan could hit the
  // vehicle itself.
  wheel->groundMask = engine::LayerMask(~((1u << static_cast<unsigned>(b.layer)) |
                                          (1u << static_cast<unsigned>(engine::Physics::kIgnoreRaycastLayer)) |
                                          (1u << 5u /* UI */)));
  go->AddComponent<GravityCustom>();
  WheelVisual(b, bp, spec, go->transform(), *wheel);

  if (spec.spring) {
    // A coil-over from the hub up to its mount; the wheel scales it with the compression.
    const float length = 0.55f;
    // The pivot sits at hub height and the coil is raised by half its length, so scaling the pivot
    // shortens the coil from the top down to the hub, not from its middle. The sideways shift goes
    // toward -x, the body's side for a near wheel.
    GameObject* pivot = Child(b, "Spring", go->transform(), {-spec.width * 0.5f - 0.08f, 0.f, 0.f});
    Piece(b, "Coil", pivot->transform(), MeshBuilder::Cylinder(0.08f, length, 8, {230, 200, 40, 255}),
          {0.f, length * 0.5f, 0.f});
    wheel->springVisual = pivot->transform();
  }
  return wheel;
}

// Draws a shaft from the gearbox to the middle of an axle and hands its pieces to the car's front
// or rear fields. One wheel stands for the axle.
void DriveShaft(const Build& b, Transform* gearbox, const WheelSpec& spec, WheelController& wheel, bool front,
                carController& car) {
  // Undoing the wheel's sideways offset puts the ball on the centre line, while being the wheel's
  // child makes it rise and fall with the suspension.
  GameObject* dif = Child(b, front ? "FrontDif" : "RearDif", wheel.transform(), {-spec.position.x, 0.f, 0.f});
  Show(b, dif, MeshBuilder::Sphere(0.16f, 6, {90, 90, 96, 255}));
  // Measured on the centre line, so x is zero. For the jeep the gearbox is at y -0.2 and the front
  // axle at (0, -0.55, 1.35), giving (0, -0.35, 1.35) and a length of about 1.39.
  const Vector3 toAxle = Vector3(0.f, spec.position.y, spec.position.z) - gearbox->localPosition();
  const float length = toAxle.magnitude();
  GameObject* shaft = Child(b, front ? "FrontShaft" : "RearShaft", gearbox, {});
  // Points the shaft's +z at the axle. The rod is then laid along z by the 90 degree turn and
  // moved half its length, so it starts at the gearbox.
  shaft->transform()->SetLocalRotation(Quaternion::LookRotation(toAxle));
  Piece(b, "Rod", shaft->transform(), MeshBuilder::Cylinder(shaftRadius, length, 6, {120, 120, 126, 255}),
        {0.f, 0.f, length * 0.5f}, {90.f, 0.f, 0.f});
  // The rod is nearly round and hides its spin; this flat plate, 0.26 by 0.04 across the shaft,
  // makes a turn visible.
  GameObject* flange = Child(b, "Flange", shaft->transform(), {0.f, 0.f, length * 0.15f});
  Piece(b, "Disc", flange->transform(), MeshBuilder::Box({0.04f, 0.26f, 0.06f}, {200, 200, 205, 255}), {});
  if (front) {
    car.frontDif = dif;
    car.frontShaft = shaft;
    car.frontShaftRotateObject = flange->transform();
  } else {
    car.rearDif = dif;
    car.rearShaft = shaft;
    car.rearShaftRotateObject = flange->transform();
  }
}

void Fender(const Build& b, const WheelSpec& spec, WheelController& wheel, float travel, Color32 color) {
  // A mudguard hinged at its rear end over the wheel: it tips up as the wheel rises into the arch.
  const float length = spec.radius * 1.9f;
  // For a truck wheel of radius 0.6 at z 2.0 the guard is 1.14 long, so the hinge is at z 1.43 and
  // the guard reaches 2.57, centred over the wheel. Its height is -0.72 + 0.6 + 0.22 = 0.1.
  const Vector3 hinge{spec.position.x + 0.1f, spec.position.y + spec.radius + 0.22f, spec.position.z - length * 0.5f};
  GameObject* pivot = Child(b, "Fender_" + spec.name, b.root.transform(), hinge);
  Piece(b, "Guard", pivot->transform(), MeshBuilder::Wedge({spec.width + 0.12f, 0.08f, length}, 0.04f, color),
        {0.f, 0.f, length * 0.5f});
  auto* helper = pivot->AddComponent<FenderRotationHelper>();
  helper->targetTransform = wheel.transform();
  helper->minRotation = Vector3(4.f, 0.f, 0.f);
  helper->maxRotation = Vector3(-12.f, 0.f, 0.f);
  // From the hub at full droop to the hub after the whole suspension travel, in the root's space,
  // where the wheel also lives.
  helper->effectStartYpos = spec.position.y;
  helper->effectEndYpos = spec.position.y + travel;
}

}  // namespace

// Looks the name up first, so repeated calls define nothing new, and a "Vehicle" layer already
// defined under another number is used as it is.
int VehicleLayer() {
  int layer = engine::LayerMask::NameToLayer(vehicleLayerName);
  if (layer < 0) {
    engine::LayerMask::Define(vehicleLayerIndex, std::string(vehicleLayerName));
    layer = vehicleLayerIndex;
  }
  return layer;
}

// Fills an empty root. The order counts: the body and wrapper come before the wheels that point to
// them, and the config asset must load, since its data gives the mass here and the fender travel
// later.
void BuildVehicle(GameObject& root, const VehicleBlueprint& bp) {
  const Build b{root, VehicleLayer(), engine::Material::Lit(engine::Color::white(), "Vehicle")};
  root.SetLayer(b.layer);
  Transform* r = root.transform();
  CarConfigSO* config = engine::AssetDatabase::LoadConfig<CarConfigSO>(bp.configAsset);
  auto* upgrades = engine::AssetDatabase::LoadConfig<UpgradeResourceData>(bp.upgradesAsset);

  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetMass(config->data->Mass());
  // GravityCustom, added below, pulls instead. The constraints match those of the wheels, so both
  // stay in the same plane.
  body->SetUseGravity(false);
  body->SetConstraints(engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotationY |
                       engine::RigidbodyConstraints::FreezeRotationZ);
  body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
  body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
  body->SetSleepThreshold(0.f);
  // In radians per second: a little under two full turns.
  body->SetMaxAngularVelocity(12.f);
  if (bp.inertia != Vector3::zero()) body->SetInertiaTensor(bp.inertia);

  // Upgrades first: the live statistics are built before the vehicle applies them.
  auto* upgrade = root.AddComponent<UpgradeControllerOnCar>();
  upgrade->config = config;
  upgrade->upgradeConfig = upgrades;
  root.AddComponent<FuelTank>();
  auto* car = root.AddComponent<carController>();
  car->config = config;
  car->rb = body;
  car->speedCurve = engine::AnimationCurve(bp.speedCurve);
  car->impactSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_impact");
  car->brakingSound = engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_braking");
  // Optional: without a named asset the car's engine sound data is left untouched.
  if (!bp.engineSoundAsset.empty()) {
    car->engineSoundData = engine::AssetDatabase::LoadConfig<VehicleSoundTrackDataSO>(bp.engineSoundAsset);
  }
  auto* lean = root.AddComponent<InputController>();
  lean->config = config;
  lean->curve = engine::AnimationCurve(bp.leanCurve);
  root.AddComponent<engine::ConstantForce>();
  // Gravity before the wrapper, so the wrapper's substeps know this step's pull.
  root.AddComponent<GravityCustom>();
  auto* wrapper = root.AddComponent<NRigidbody>();
  wrapper->targetRigidbody = body;
  wrapper->substeps = bp.substeps;

  for (const BodyPart& part : bp.parts) {
    GameObject* go = Piece(b, part.name, r, PartMesh(part), part.position, part.euler);
    // The collider shares the piece's object and so its position and tilt. Keep solid to boxes and
    // wedges: for the other shapes size holds a radius and counts, not extents.
    if (part.solid) go->AddComponent<engine::BoxCollider>()->SetSize(part.size);
  }
  // The fenders take the colour of the first part, so the order of the parts list matters; an
  // empty list gives white.
  const Color32 mainColor = bp.parts.empty() ? Color32{255, 255, 255, 255} : bp.parts.front().color;
  car->CentreOfMass = Child(b, "CentreOfMass", r, bp.centreOfMass)->transform();
  car->groundCheck = Child(b, "GroundCheck", r, bp.groundCheck)->transform();
  Driver(b, bp);

  // From the axles up: below them it would overlap the ground all the time.
  float axle = 0.f;
  // Starts from 0, so wheels above the origin do not raise it. For the jeep the lowest hub is
  // -0.55 and the sensor 3 high: its centre is at 0.95 and it spans -0.55 to 2.45.
  for (const WheelSpec& spec : bp.wheels) axle = std::min(axle, spec.position.y);
  GameObject* sensor = Child(b, "PickupSensor", r, {0.f, axle + bp.sensorSize.y * 0.5f, 0.f});
  sensor->SetTag(std::string(sensorTag));
  auto* trigger = sensor->AddComponent<engine::BoxCollider>();
  trigger->SetSize(bp.sensorSize);
  trigger->SetIsTrigger(true);
  trigger->SetDetectsTriggersOnly(true);  // pickups and zones are triggers; the ground and the wheels are not
  Exhaust(b, bp, *car);

  // Null also tells the loop below that this vehicle has no shafts.
  Transform* gearbox = bp.driveShafts ? Child(b, "Gearbox", r, {0.f, bp.groundCheck.y + 0.1f, 0.f})->transform() : nullptr;
  bool frontShaft = false, rearShaft = false;
  for (const WheelSpec& spec : bp.wheels) {
    WheelController* wheel = BuildWheel(b, bp, spec, *body, *wrapper);
    car->wheelControllers.emplace_back(wheel);
    // Zero counts as near, so a wheel on the centre line qualifies.
    const bool near = spec.position.x >= 0.f;
    const bool front = spec.position.z > 0.f;
    // The flags give one shaft to the first near wheel in front and one to the first behind. On
    // the truck the middle near wheel, at z -0.6, comes before the rear one at -1.8 and takes the
    // rear shaft.
    if (gearbox && near && front && !frontShaft) {
      DriveShaft(b, gearbox, spec, *wheel, true, *car);
      frontShaft = true;
    } else if (gearbox && near && !front && !rearShaft) {
      DriveShaft(b, gearbox, spec, *wheel, false, *car);
      rearShaft = true;
    }
    if (bp.fenders && front) Fender(b, spec, *wheel, config->data->SuspensionDistance(), mainColor);
  }
  // Last, because it looks for the FuelTank on the root and reads car.rb, both set above.
  AddVehicleRunEffects(root, *car, bp);
}

}  // namespace crag
