/*
 * Assembles four vehicle models from primitive solids and registers one builder per name with the
 * asset database. A builder receives the root object and hangs its pieces below it through Part,
 * so moving the root moves the whole model. Coordinates are local to that root, with +z as the
 * front.
 */
#include "content/samples/VehicleModels.h"

#include "content/samples/SampleSceneKit.h"
#include "engine/asset/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshBuilder.h"
#include "samples/vehicles/ObjectRotator.h"

namespace crag::samples {
namespace {

using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

// Creates one piece at a position local to the root. The rotation is set afterwards because
// CreateSolid takes only a position.
engine::GameObject* Part(const char* name, std::shared_ptr<engine::Mesh> mesh, const char* color, engine::GameObject& root,
                         Vector3 at, Quaternion rotation = Quaternion::identity()) {
  engine::GameObject* part = CreateSolid(name, std::move(mesh), Hex(color), root.transform(), at);
  part->transform()->SetLocalRotation(rotation);
  return part;
}

// Places a tyre and a hub at the four sign combinations of x and z; for the car these are (±0.72,
// ±0.75).
void Wheels(engine::GameObject& root, float x, float y, float z, float radius) {
  // A quarter turn about z lays the cylinder's axis along x, so the wheels face sideways and roll
  // along z.
  const Quaternion side = Quaternion::Euler(0.f, 0.f, 90.f);
  for (float sx : {-x, x}) {
    for (float sz : {-z, z}) {
      Part("Tyre", MeshBuilder::Cylinder(radius, 0.28f, 14), "#263238", root, {sx, y, sz}, side);
      // The hub is slightly wider and farther out, so it shows past the tyre: its outer face is at
      // 0.734 + 0.15 = 0.884 against 0.72 + 0.14 = 0.86 for the car.
      Part("Hub", MeshBuilder::Cylinder(radius * 0.45f, 0.3f, 8), "#CFD8DC", root, {sx * 1.02f, y, sz}, side);
    }
  }
}

void BuildCar(engine::GameObject& root) {
  Part("Body", MeshBuilder::Box({1.3f, 0.45f, 2.3f}), "#E53935", root, {0.f, 0.55f, 0.f});
  Part("Cabin", MeshBuilder::Box({1.1f, 0.45f, 1.1f}), "#EF9A9A", root, {0.f, 1.0f, -0.2f});
  Part("Bonnet", MeshBuilder::Wedge({1.3f, 0.3f, 0.6f}, 0.2f), "#C62828", root, {0.f, 0.9f, 0.75f});
  // The axle height equals the radius, 0.35, which makes the tyres touch y = 0 of the root.
  Wheels(root, 0.72f, 0.35f, 0.75f, 0.35f);
}

void BuildDrone(engine::GameObject& root) {
  Part("Body", MeshBuilder::Box({0.8f, 0.3f, 0.8f}), "#37474F", root, {0.f, 1.2f, 0.f});
  Part("Eye", MeshBuilder::Sphere(0.16f, 8), "#26C6DA", root, {0.f, 1.2f, 0.42f});
  for (float sx : {-0.75f, 0.75f}) {
    for (float sz : {-0.75f, 0.75f}) {
      // The arms sit at 60 percent of the rotor offset, 0.45 from the centre on both axes, between
      // body and rotor.
      Part("Arm", MeshBuilder::Box({0.12f, 0.08f, 0.12f}), "#546E7A", root, {sx * 0.6f, 1.22f, sz * 0.6f});
      // Rotor centres are 1.5 apart and the radius is 0.38, so neighbouring discs stay clear of
      // each other.
      engine::GameObject* rotor = Part("Rotor", MeshBuilder::Cylinder(0.38f, 0.04f, 12), "#FFCA28", root, {sx, 1.34f, sz});
      auto* spin = rotor->AddComponent<ObjectRotator>();
      spin->rotationValues = {0.f, 1.f, 0.f};
      spin->rotationSpeed = 720.f;
    }
  }
}

void BuildHovercraft(engine::GameObject& root) {
  Part("Skirt", MeshBuilder::Cylinder(1.0f, 0.4f, 18), "#263238", root, {0.f, 0.25f, 0.f});
  Part("Deck", MeshBuilder::Box({1.5f, 0.3f, 2.0f}), "#FB8C00", root, {0.f, 0.6f, 0.f});
  Part("Cabin", MeshBuilder::Wedge({1.1f, 0.5f, 1.0f}, 0.3f), "#FFE0B2", root, {0.f, 1.0f, 0.25f});
  // The quarter turn about x points the fan's axis along z, so it faces backward behind the cabin.
  Part("Fan", MeshBuilder::Cylinder(0.45f, 0.2f, 12), "#8D6E63", root, {0.f, 1.1f, -0.85f}, Quaternion::Euler(90.f, 0.f, 0.f));
}

void BuildShip(engine::GameObject& root) {
  Part("Hull", MeshBuilder::Wedge({1.2f, 0.6f, 2.6f}, 0.45f), "#1E88E5", root, {0.f, 0.35f, 0.f});
  Part("Deck", MeshBuilder::Box({1.0f, 0.12f, 2.2f}), "#D7CCC8", root, {0.f, 0.7f, 0.f});
  Part("Mast", MeshBuilder::Box({0.08f, 1.6f, 0.08f}), "#6D4C41", root, {0.f, 1.5f, 0.1f});
  Part("Sail", MeshBuilder::Wedge({0.05f, 1.2f, 0.9f}, 1.1f), "#FAFAFA", root, {0.f, 1.6f, -0.4f});
}

}  // namespace

void RegisterVehicleModels() {
  engine::AssetDatabase::RegisterTemplate("Car", BuildCar);
  engine::AssetDatabase::RegisterTemplate("Drone", BuildDrone);
  engine::AssetDatabase::RegisterTemplate("Hovercraft", BuildHovercraft);
  engine::AssetDatabase::RegisterTemplate("Ship", BuildShip);
}

}  // namespace crag::samples
