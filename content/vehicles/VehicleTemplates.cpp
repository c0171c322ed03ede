/*
 * Holds the figures for the four vehicles and registers each as a template. Every vehicle has a
 * function that fills a blueprint; the results are kept in one static list, which both the public
 * view and the registered builders refer to. A registered builder calls BuildVehicle with its
 * blueprint when it is run, so the list has to outlive the registrations.
 */
#include "content/vehicles/VehicleTemplates.h"

#include <string>
#include <vector>

#include "content/vehicles/VehicleBuilder.h"
#include "engine/asset/AssetDatabase.h"

namespace crag {
namespace {

using engine::Color32;
using engine::Keyframe;
using engine::Vector3;

constexpr Color32 dark{52, 54, 60, 255};
constexpr Color32 glass{140, 190, 220, 255};
constexpr Color32 lamp{255, 244, 190, 255};
constexpr Color32 rubber{38, 38, 42, 255};

// Filled by position, so the values must follow the field order of BodyPart: name, shape, size,
// position, euler, colour, drop, solid. The same holds for the two helpers below.
BodyPart Box(std::string name, Vector3 size, Vector3 at, Color32 color, bool solid = false, Vector3 euler = {}) {
  return {std::move(name), PartShape::Box, size, at, euler, color, 0.f, solid};
}
// A positive drop lowers the top toward the front. A negative one, as on the bike's rear guard,
// makes it rise toward the front and fall to the rear.
BodyPart Wedge(std::string name, Vector3 size, float drop, Vector3 at, Color32 color, bool solid = false,
               Vector3 euler = {}) {
  return {std::move(name), PartShape::Wedge, size, at, euler, color, drop, solid};
}
// An eight-sided cylinder that is not solid. It stands along y until euler tilts it: 90 degrees
// about x would lay it along z.
BodyPart Rod(std::string name, float radius, float length, Vector3 at, Vector3 euler, Color32 color) {
  return {std::move(name), PartShape::Cylinder, {radius, length, 8.f}, at, euler, color, 0.f, false};
}

// Four wheels in the order front near, front far, rear near, rear far: the first and the last are the ends.
std::vector<WheelSpec> FourWheels(float track, float y, float front, float rear, float radius, float width,
                                  float mass, bool springs) {
  // Track is the offset from the centre line, not the full distance: 0.82 puts the wheels 1.64
  // apart. The springs flag reaches the rear pair alone.
  return {{"Wheel_FrontNear", {track, y, front}, radius, width, mass, false},
          {"Wheel_FrontFar", {-track, y, front}, radius, width, mass, false},
          {"Wheel_RearNear", {track, y, rear}, radius, width, mass, springs},
          {"Wheel_RearFar", {-track, y, rear}, radius, width, mass, springs}};
}

// Two wheels on the centre line, no drive shafts and no fenders. The narrow frame is its one solid
// part, beside the driver's head and the wheels.
VehicleBlueprint Bike() {
  constexpr Color32 orange{247, 127, 0, 255};
  VehicleBlueprint bp;
  bp.templateName = std::string(BikeTemplate);
  bp.configAsset = "car_bike";
  bp.engineSoundAsset = "engine_sound_bike";
  bp.upgradesAsset = "upgrades_bike";
  bp.parts = {
      Box("Frame", {0.26f, 0.32f, 1.15f}, {0.f, -0.02f, 0.f}, orange, true),
      Wedge("Tank", {0.36f, 0.26f, 0.52f}, 0.1f, {0.f, 0.25f, 0.2f}, orange),
      Box("Seat", {0.3f, 0.1f, 0.62f}, {0.f, 0.2f, -0.36f}, dark),
      Box("Engine", {0.3f, 0.3f, 0.42f}, {0.f, -0.26f, 0.05f}, {90, 90, 96, 255}),
      Rod("Fork", 0.045f, 0.8f, {0.12f, 0.02f, 0.66f}, {-22.f, 0.f, 0.f}, {200, 200, 205, 255}),
      Rod("ForkFar", 0.045f, 0.8f, {-0.12f, 0.02f, 0.66f}, {-22.f, 0.f, 0.f}, {200, 200, 205, 255}),
      Box("Handlebar", {0.72f, 0.05f, 0.05f}, {0.f, 0.42f, 0.55f}, dark),
      Rod("SwingArm", 0.04f, 0.85f, {0.1f, -0.26f, -0.42f}, {75.f, 0.f, 0.f}, {200, 200, 205, 255}),
      Wedge("RearGuard", {0.2f, 0.06f, 0.5f}, -0.12f, {0.f, 0.16f, -0.82f}, orange),
      Box("Lamp", {0.16f, 0.14f, 0.06f}, {0.f, 0.38f, 0.72f}, lamp),
  };
  // Front first and rear last, as the blueprint asks for its two ends. The hubs are at -0.42 with
  // radius 0.4, so the tyres reach down to -0.82 at full droop.
  bp.wheels = {{"Wheel_Front", {0.f, -0.42f, 0.82f}, 0.4f, 0.16f, 20.f, false},
               {"Wheel_Rear", {0.f, -0.42f, -0.82f}, 0.4f, 0.2f, 22.f, false}};
  bp.centreOfMass = {0.f, -0.05f, 0.f};
  // The builder freezes rotation about y and z, so the first number, about x, decides how readily
  // the bike pitches.
  bp.inertia = {1900.f, 1900.f, 400.f};
  bp.groundCheck = {0.f, -0.05f, 0.f};
  // Counted up from the axles at -0.42, the sensor's height of 2.6 reaches to 2.18.
  bp.sensorSize = {1.6f, 2.6f, 2.8f};
  bp.exhaust = {0.16f, -0.25f, -0.6f};
  bp.seat = {0.f, 0.18f, -0.22f};
  bp.driverLean = 18.f;
  bp.headRadius = 0.2f;
  bp.suitColor = {30, 30, 34, 255};
  bp.helmetColor = orange;
  // Pairs of speed share and drive factor: 0.7 from standstill, 0.85 at 30 percent of top speed,
  // and nothing at top speed, so the engine stops pushing there.
  bp.speedCurve = {Keyframe(0.f, 0.7f), Keyframe(0.3f, 0.85f), Keyframe(0.7f, 0.5f), Keyframe(1.f, 0.f)};
  // The same idea for leaning: 60 with no spin, fading to 0 at the greatest spin, so the torque
  // cannot push the spin past it.
  bp.leanCurve = {Keyframe(0.f, 60.f), Keyframe(0.6f, 42.f), Keyframe(1.f, 0.f)};
  return bp;
}

// Built on the shared four-wheel layout, with rear coil-overs and drive shafts.
VehicleBlueprint Jeep() {
  constexpr Color32 green{63, 155, 58, 255};
  VehicleBlueprint bp;
  bp.templateName = std::string(JeepTemplate);
  bp.configAsset = "car_jeep";
  bp.engineSoundAsset = "engine_sound_jeep";
  bp.upgradesAsset = "upgrades_jeep";
  // Chassis and tub are the solid parts; the rest is for show. The spare tyre is written out in
  // full because Rod fixes eight sides and this one has twelve.
  bp.parts = {
      Box("Chassis", {1.7f, 0.5f, 3.7f}, {0.f, -0.1f, 0.f}, green, true),
      Wedge("Bonnet", {1.6f, 0.32f, 1.35f}, 0.14f, {0.f, 0.31f, 1.12f}, green),
      Box("Tub", {1.7f, 0.46f, 1.6f}, {0.f, 0.37f, -1.02f}, green, true),
      Box("Windscreen", {1.5f, 0.5f, 0.06f}, {0.f, 0.7f, 0.42f}, glass, false, {-15.f, 0.f, 0.f}),
      Box("RollBarNear", {0.08f, 0.92f, 0.08f}, {0.76f, 0.8f, -0.42f}, dark),
      Box("RollBarFar", {0.08f, 0.92f, 0.08f}, {-0.76f, 0.8f, -0.42f}, dark),
      Box("RollBarTop", {1.6f, 0.08f, 0.08f}, {0.f, 1.27f, -0.42f}, dark),
      Box("Bumper", {1.8f, 0.18f, 0.2f}, {0.f, -0.22f, 1.94f}, dark),
      Box("RearBumper", {1.8f, 0.18f, 0.2f}, {0.f, -0.22f, -1.94f}, dark),
      {"SpareTyre", PartShape::Cylinder, {0.4f, 0.24f, 12.f}, {0.f, 0.5f, -1.96f}, {90.f, 0.f, 0.f}, rubber, 0.f, false},
      Box("LampNear", {0.22f, 0.16f, 0.05f}, {0.55f, 0.24f, 1.86f}, lamp),
      Box("LampFar", {0.22f, 0.16f, 0.05f}, {-0.55f, 0.24f, 1.86f}, lamp),
      Box("Stripe", {0.06f, 0.12f, 3.0f}, {0.86f, 0.02f, 0.1f}, {245, 245, 235, 255}),
  };
  bp.wheels = FourWheels(0.82f, -0.55f, 1.35f, -1.35f, 0.5f, 0.34f, 25.f, true);
  bp.centreOfMass = {0.f, -0.25f, 0.f};
  bp.inertia = {9000.f, 9000.f, 2000.f};
  // The gearbox is placed 0.1 above this point, so moving it also changes the slope and length of
  // the drive shafts.
  bp.groundCheck = {0.f, -0.3f, 0.f};
  bp.sensorSize = {2.4f, 3.f, 4.6f};
  bp.exhaust = {0.6f, -0.3f, -1.98f};
  bp.seat = {0.f, 0.2f, -0.36f};
  bp.driverLean = 6.f;
  bp.suitColor = {38, 70, 150, 255};
  bp.helmetColor = {250, 250, 250, 255};
  bp.speedCurve = {Keyframe(0.f, 0.6f), Keyframe(0.25f, 0.8f), Keyframe(0.55f, 0.55f), Keyframe(1.f, 0.f)};
  bp.leanCurve = {Keyframe(0.f, 40.f), Keyframe(0.6f, 28.f), Keyframe(1.f, 0.f)};
  bp.driveShafts = true;
  return bp;
}

// Three axles, so the wheels are listed by hand instead of through FourWheels. It is the one
// vehicle with fenders.
VehicleBlueprint Truck() {
  constexpr Color32 yellow{255, 195, 0, 255};
  constexpr Color32 steel{130, 132, 138, 255};
  VehicleBlueprint bp;
  bp.templateName = std::string(TruckTemplate);
  bp.configAsset = "car_truck";
  bp.engineSoundAsset = "engine_sound_truck";
  bp.upgradesAsset = "upgrades_truck";
  // Cab comes first because the fenders take the first part's colour, here yellow. Cab, rails and
  // bed are solid.
  bp.parts = {
      Box("Cab", {2.0f, 0.72f, 1.6f}, {0.f, 0.26f, 1.8f}, yellow, true),
      Box("Rails", {1.9f, 0.42f, 5.3f}, {0.f, -0.16f, -0.1f}, dark, true),
      Box("Bed", {2.1f, 0.9f, 3.1f}, {0.f, 0.5f, -1.15f}, steel, true),
      Box("BedRim", {2.16f, 0.1f, 3.16f}, {0.f, 0.98f, -1.15f}, yellow),
      Box("Roof", {2.0f, 0.14f, 1.45f}, {0.f, 1.32f, 1.76f}, yellow),
      Box("PillarFront", {2.0f, 0.64f, 0.12f}, {0.f, 0.96f, 2.5f}, yellow, false, {-12.f, 0.f, 0.f}),
      Box("PillarBack", {2.0f, 0.64f, 0.14f}, {0.f, 0.96f, 1.06f}, yellow),
      Box("Windscreen", {1.8f, 0.56f, 0.04f}, {0.f, 0.97f, 2.47f}, glass, false, {-12.f, 0.f, 0.f}),
      Box("Grille", {1.7f, 0.46f, 0.06f}, {0.f, 0.2f, 2.62f}, dark),
      Box("Bumper", {2.2f, 0.24f, 0.26f}, {0.f, -0.26f, 2.68f}, steel),
      Box("LampNear", {0.26f, 0.18f, 0.05f}, {0.7f, 0.42f, 2.63f}, lamp),
      Box("LampFar", {0.26f, 0.18f, 0.05f}, {-0.7f, 0.42f, 2.63f}, lamp),
      Rod("Stack", 0.09f, 1.3f, {-0.9f, 1.2f, 1.02f}, {}, {150, 150, 156, 255}),
  };
  // The middle pair stands before the rear pair: the first and last entries must be the vehicle's
  // ends, and the rear drive shaft goes to the first near wheel behind the centre. Coil-overs are
  // drawn on the near side, the one toward the camera.
  bp.wheels = {{"Wheel_FrontNear", {0.95f, -0.72f, 2.0f}, 0.6f, 0.42f, 40.f, false},
               {"Wheel_FrontFar", {-0.95f, -0.72f, 2.0f}, 0.6f, 0.42f, 40.f, false},
               {"Wheel_MiddleNear", {0.95f, -0.72f, -0.6f}, 0.6f, 0.42f, 40.f, true},
               {"Wheel_MiddleFar", {-0.95f, -0.72f, -0.6f}, 0.6f, 0.42f, 40.f, false},
               {"Wheel_RearNear", {0.95f, -0.72f, -1.8f}, 0.6f, 0.42f, 40.f, true},
               {"Wheel_RearFar", {-0.95f, -0.72f, -1.8f}, 0.6f, 0.42f, 40.f, false}};
  // The z of -0.13 is the mean of the three axles, (2.0 - 0.6 - 1.8) / 3, so the weight lies over
  // the middle of the wheels. The ground check uses the same z.
  bp.centreOfMass = {0.f, -0.2f, -0.13f};
  bp.inertia = {26000.f, 26000.f, 6000.f};
  bp.groundCheck = {0.f, -0.25f, -0.13f};
  bp.sensorSize = {2.6f, 3.4f, 6.2f};
  // Just above the stack, which is 1.3 long around y 1.2 and so ends at 1.85. Move the two
  // together, or the smoke will leave the pipe.
  bp.exhaust = {-0.9f, 1.9f, 1.02f};
  bp.seat = {0.f, 0.3f, 1.75f};
  bp.suitColor = {200, 80, 30, 255};
  bp.helmetColor = {255, 210, 60, 255};
  bp.speedCurve = {Keyframe(0.f, 0.75f), Keyframe(0.2f, 0.8f), Keyframe(0.45f, 0.45f), Keyframe(1.f, 0.f)};
  bp.leanCurve = {Keyframe(0.f, 40.f), Keyframe(0.6f, 28.f), Keyframe(1.f, 0.f)};
  bp.driveShafts = true;
  bp.fenders = true;
  return bp;
}

// Low and wide, with neither coil-overs nor drive shafts.
VehicleBlueprint Racer() {
  constexpr Color32 blue{30, 111, 255, 255};
  constexpr Color32 white{245, 245, 250, 255};
  constexpr Color32 red{230, 40, 50, 255};
  VehicleBlueprint bp;
  bp.templateName = std::string(RacerTemplate);
  bp.configAsset = "car_racer";
  bp.engineSoundAsset = "engine_sound_racer";
  bp.upgradesAsset = "upgrades_racer";
  // The body is the one solid part and collides as its full box, 1.8 by 0.42 by 4.3, so the
  // sloping nose is higher to the physics than it looks.
  bp.parts = {
      Wedge("Body", {1.8f, 0.42f, 4.3f}, 0.24f, {0.f, -0.06f, 0.f}, blue, true),
      Box("Canopy", {1.0f, 0.28f, 1.1f}, {0.f, 0.26f, -0.25f}, {30, 36, 48, 255}),
      Box("Stripe", {0.42f, 0.03f, 4.0f}, {0.f, 0.16f, -0.1f}, white),
      Box("SidePodNear", {0.2f, 0.3f, 2.0f}, {0.92f, -0.08f, -0.3f}, blue),
      Box("SidePodFar", {0.2f, 0.3f, 2.0f}, {-0.92f, -0.08f, -0.3f}, blue),
      Box("Splitter", {1.9f, 0.05f, 0.4f}, {0.f, -0.28f, 2.15f}, dark),
      Box("StrutNear", {0.06f, 0.42f, 0.1f}, {0.6f, 0.38f, -1.95f}, dark),
      Box("StrutFar", {0.06f, 0.42f, 0.1f}, {-0.6f, 0.38f, -1.95f}, dark),
      Box("Wing", {1.95f, 0.07f, 0.5f}, {0.f, 0.62f, -2.0f}, red, false, {-8.f, 0.f, 0.f}),
      Box("LampNear", {0.3f, 0.08f, 0.05f}, {0.55f, 0.0f, 2.1f}, lamp, false, {-14.f, 0.f, 0.f}),
      Box("LampFar", {0.3f, 0.08f, 0.05f}, {-0.55f, 0.0f, 2.1f}, lamp, false, {-14.f, 0.f, 0.f}),
  };
  bp.wheels = FourWheels(0.86f, -0.36f, 1.45f, -1.45f, 0.42f, 0.38f, 25.f, false);
  bp.centreOfMass = {0.f, -0.22f, 0.f};
  bp.inertia = {7000.f, 7000.f, 1500.f};
  bp.groundCheck = {0.f, -0.26f, 0.f};
  bp.sensorSize = {2.4f, 2.4f, 5.f};
  // The body is 4.3 long and ends at z -2.15, so the exhaust starts 0.01 behind it.
  bp.exhaust = {0.4f, -0.2f, -2.16f};
  bp.seat = {0.f, -0.05f, -0.3f};
  // Negative, so the driver lies back instead of bending forward.
  bp.driverLean = -22.f;
  bp.suitColor = {230, 40, 50, 255};
  bp.helmetColor = {250, 250, 250, 255};
  bp.speedCurve = {Keyframe(0.f, 0.55f), Keyframe(0.3f, 0.9f), Keyframe(0.7f, 0.7f), Keyframe(1.f, 0.f)};
  bp.leanCurve = {Keyframe(0.f, 40.f), Keyframe(0.6f, 28.f), Keyframe(1.f, 0.f)};
  return bp;
}

// Made on the first call and kept until the program ends. The list is const and does not grow, so
// references to its elements stay valid.
const std::vector<VehicleBlueprint>& Blueprints() {
  static const std::vector<VehicleBlueprint> blueprints{Bike(), Jeep(), Truck(), Racer()};
  return blueprints;
}

}  // namespace

// A view into the static list, not a copy.
std::span<const VehicleBlueprint> VehicleBlueprints() { return Blueprints(); }

void RegisterVehicleTemplates() {
  for (const VehicleBlueprint& blueprint : Blueprints()) {
    // The builder keeps a reference to the blueprint, which is sound because the loop variable
    // refers to an element of the static list. Looping over a copy would leave it dangling.
    engine::AssetDatabase::RegisterTemplate(blueprint.templateName,
                                            [&blueprint](engine::GameObject& root) { BuildVehicle(root, blueprint); });
  }
}

}  // namespace crag
