/*
 * Builds the showroom hall from simple meshes under one "GarageRoom" object: first the shell and
 * its trim, then a platform, rim, lamp and pillar for each bay. BuildGarageRoom works out the
 * hall's extent from the bay count and spacing, and passes each mesh, place and Surface material
 * to Piece, which makes the child object. Places are local to the room, so the showroom recipe can
 * move the finished hall by setting one position.
 */
#include "content/garage/GarageRoom.h"

#include <memory>
#include <string>

#include "content/runscreens/RunScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace crag {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr float WallHeight = 18.f;
constexpr float BackWallZ = 13.f;
constexpr float FrontZ = -40.f;  // well behind the camera
constexpr float PlatformRadius = 3.7f;
constexpr float PlatformHeight = 0.25f;
constexpr float LampHeight = 9.15f;

using runkit::Hex;

std::shared_ptr<engine::Material> Surface(const char* hex, bool lit = true) {
  auto material = lit ? engine::Material::Lit(Hex(hex), "Garage Room") : engine::Material::Unlit(Hex(hex), "Garage Lamp");
  material->fog = false;  // the room is a closed hall: no distance haze inside
  return material;
}

void Piece(GameObject* room, std::string name, std::shared_ptr<engine::Mesh> mesh, Vector3 at,
           const std::shared_ptr<engine::Material>& material) {
  GameObject* piece = engine::World::Current().CreateGameObject(std::move(name), room->transform());
  piece->transform()->SetLocalPosition(at);
  piece->AddComponent<engine::MeshFilter>(std::move(mesh));
  piece->AddComponent<engine::MeshRenderer>(material);
}

}  // namespace

GameObject* BuildGarageRoom(int bays, float bayDistance) {
  GameObject* room = engine::World::Current().CreateGameObject("GarageRoom");
  // The hall reaches one bay distance beyond the first and last platform centres. With 4 bays and
  // a distance of 10, left is -10, right is 40 and middle is 15, which is also halfway between the
  // platforms at 0 and 30.
  const float left = -bayDistance;
  const float right = bayDistance * static_cast<float>(bays);
  const float width = right - left;
  const float middle = (left + right) * 0.5f;
  const float depth = BackWallZ - FrontZ;
  const float centreZ = (BackWallZ + FrontZ) * 0.5f;

  // The box is 0.5 high and centred at -0.5, so the floor's top lies at -0.25 and the 0.25 high
  // platforms stand on it with their tops at y 0.
  Piece(room, "Floor", engine::MeshBuilder::Box({width, 0.5f, depth}), {middle, -PlatformHeight - 0.25f, centreZ},
        Surface("#5F7380"));
  Piece(room, "Ceiling", engine::MeshBuilder::Box({width, 0.5f, depth}), {middle, WallHeight, centreZ},
        Surface("#B0BEC5"));
  Piece(room, "BackWall", engine::MeshBuilder::Box({width, WallHeight, 0.5f}), {middle, WallHeight * 0.5f, BackWallZ},
        Surface("#E3E8EE"));
  // Skirting and stripe sink 0.05 into the back wall and stand out 0.15, so their faces never
  // share a plane with the wall's and flicker.
  Piece(room, "Skirting", engine::MeshBuilder::Box({width, 1.2f, 0.2f}), {middle, 0.35f, BackWallZ - 0.3f},
        Surface("#90A4AE"));
  Piece(room, "Stripe", engine::MeshBuilder::Box({width, 0.5f, 0.2f}), {middle, 6.2f, BackWallZ - 0.3f},
        Surface("#FFC107"));
  Piece(room, "LeftWall", engine::MeshBuilder::Box({0.5f, WallHeight, depth}), {left, WallHeight * 0.5f, centreZ},
        Surface("#D5DCE3"));
  Piece(room, "RightWall", engine::MeshBuilder::Box({0.5f, WallHeight, depth}), {right, WallHeight * 0.5f, centreZ},
        Surface("#D5DCE3"));

  // Made once before the loop, so that the bays share these four materials.
  const auto platform = Surface("#ECEFF1");
  const auto rim = Surface("#FFC107");
  const auto pillar = Surface("#CFD8DC");
  const auto lamp = Surface("#FFF6D8", false);
  for (int bay = 0; bay < bays; ++bay) {
    const float x = bayDistance * static_cast<float>(bay);
    const std::string n = std::to_string(bay);
    Piece(room, "Platform" + n, engine::MeshBuilder::Cylinder(PlatformRadius, PlatformHeight, 48),
          {x, -PlatformHeight * 0.5f, 0.f}, platform);
    Piece(room, "PlatformRim" + n, engine::MeshBuilder::Cylinder(PlatformRadius + 0.15f, 0.08f, 48),
          {x, -PlatformHeight + 0.02f, 0.f}, rim);
    Piece(room, "Lamp" + n, engine::MeshBuilder::Box({3.f, 0.3f, 1.4f}), {x, LampHeight, 0.f}, lamp);
    // Each pillar stands halfway to the next bay, which leaves the spot before bay 0 empty;
    // PillarFirst fills it after the loop.
    Piece(room, "Pillar" + n, engine::MeshBuilder::Box({1.f, WallHeight, 1.f}),
          {x + bayDistance * 0.5f, WallHeight * 0.5f, BackWallZ - 0.8f}, pillar);
  }
  Piece(room, "PillarFirst", engine::MeshBuilder::Box({1.f, WallHeight, 1.f}),
        {-bayDistance * 0.5f, WallHeight * 0.5f, BackWallZ - 0.8f}, pillar);
  return room;
}

}  // namespace crag
