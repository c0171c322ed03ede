#pragma once
// What one vehicle template is made of: its configuration assets, its low-poly body parts, wheels and driver, the
// points the physics step uses, and the designer curves. VehicleBuilder turns it into a template.
//
// Axes: +z forward (screen right), +y up, +x toward the camera (the near side). Lengths in units (about metres).

#include <string>
#include <vector>

#include "engine/anim/Keyframe.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"

namespace crag {

enum class PartShape { Box, Wedge, Cylinder, Sphere };

// A coloured piece of the body. Pieces marked solid also get a box collider of the same size (box and wedge
// pieces; a wedge collides as its bounding box).
struct BodyPart {
  std::string name;
  PartShape shape = PartShape::Box;
  engine::Vector3 size{1.f, 1.f, 1.f};  // box and wedge: extents; cylinder: (radius, height, segments); sphere: (radius, segments, -)
  engine::Vector3 position{};
  engine::Vector3 euler{};
  engine::Color32 color{255, 255, 255, 255};
  float drop = 0.f;  // wedge: how far the top falls toward +z
  bool solid = false;
};

struct WheelSpec {
  std::string name;
  engine::Vector3 position{};  // hub at full droop
  float radius = 0.5f;
  float width = 0.3f;
  float mass = 25.f;
  bool spring = false;  // draw a coil-over from the hub up into the body
};

struct VehicleBlueprint {
  std::string templateName;
  std::string configAsset;    // CarConfigSO
  std::string upgradesAsset;  // UpgradeResourceData
  std::string engineSoundAsset;  // VehicleSoundTrackDataSO
  std::vector<BodyPart> parts;
  std::vector<WheelSpec> wheels;  // the first and the last are the vehicle's two ends
  engine::Vector3 centreOfMass{};
  engine::Vector3 inertia{};  // principal moments (kg·m²); zero: computed from the solid parts
  engine::Vector3 groundCheck{};
  engine::Vector3 sensorSize{4.f, 3.f, 5.f};
  engine::Vector3 exhaust{};
  // The driver sits here (hips); the head is the driver's collider.
  engine::Vector3 seat{};
  float driverLean = 0.f;  // degrees forward
  float headRadius = 0.22f;
  engine::Color32 suitColor{40, 60, 120, 255};
  engine::Color32 helmetColor{240, 240, 240, 255};
  engine::Color32 tyreColor{38, 38, 42, 255};
  engine::Color32 hubColor{215, 215, 220, 255};
  std::vector<engine::Keyframe> speedCurve;  // drive factor over speed / maxSpeed
  std::vector<engine::Keyframe> leanCurve;   // lean torque factor over spin / maxAngularVelocity
  int substeps = 2;
  bool driveShafts = false;  // a prop shaft from the gearbox to the front and rear axles
  bool fenders = false;      // front mudguards that follow their wheel
};

}  // namespace crag
