/*
 * Builds the pickup objects of a segment from meshes, a material and sounds that the constructor
 * prepares once. Each pickup has a root, which carries the sphere trigger and the gameplay
 * component, and a child that carries the mesh and the idle motion. Keeping the two apart lets the
 * visible part spin and bob while the trigger stays where the segment data put it.
 */
#include "content/levels/PickupBuilder.h"

#include <string>

#include "engine/asset/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/collectibles/Coin.h"
#include "game/collectibles/Diamond.h"
#include "game/collectibles/Fuel.h"
#include "game/collectibles/PickupIdleMotion.h"

namespace crag {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Vector3;

// The colours go into the meshes themselves, which is why a single white material can serve every
// pickup.
constexpr Color32 kGold{255, 193, 7, 255};     // #FFC107
constexpr Color32 kCyan{38, 198, 218, 255};    // #26C6DA
constexpr Color32 kRed{229, 57, 53, 255};      // #E53935
constexpr Color32 kWhite{245, 245, 245, 255};
constexpr Color32 kDark{60, 20, 20, 255};

// Takes (z, y), so the components swap places: at = {50, 3} becomes local position (0, 3, 50),
// with x = 0 on the middle of the track. The radii passed in are larger than the visible shapes,
// for example 0.75 around a coin disc of 0.5, so a near miss still collects.
GameObject* Root(engine::Transform* parent, const char* name, engine::Vector2 at, float radius) {
  GameObject* go = engine::World::Current().CreateGameObject(name, parent);
  go->transform()->SetLocalPosition({0.f, at.y, at.x});
  auto* trigger = go->AddComponent<engine::SphereCollider>();
  trigger->SetRadius(radius);
  trigger->SetIsTrigger(true);
  return go;
}

// Returns the child so that the caller can attach the motion to it rather than to the root.
GameObject* Visual(GameObject& root, const std::shared_ptr<engine::Mesh>& mesh,
                   const std::shared_ptr<engine::Material>& material, Vector3 euler = {}) {
  GameObject* go = engine::World::Current().CreateGameObject("Visual", root.transform());
  go->transform()->SetLocalEulerAngles(euler);
  go->AddComponent<engine::MeshFilter>(mesh);
  go->AddComponent<engine::MeshRenderer>(material);
  return go;
}

// Adds a piece under an existing visual; `at` is relative to that visual, in plain x, y, z order,
// unlike the (z, y) of the pickups.
void Part(GameObject& parent, const char* name, const std::shared_ptr<engine::Mesh>& mesh,
          const std::shared_ptr<engine::Material>& material, Vector3 at) {
  GameObject* go = engine::World::Current().CreateGameObject(name, parent.transform());
  go->transform()->SetLocalPosition(at);
  go->AddComponent<engine::MeshFilter>(mesh);
  go->AddComponent<engine::MeshRenderer>(material);
}

}  // namespace

// The stripe box is 0.02 wider and deeper than the can, so it stands 0.01 proud on each side and
// its faces do not coincide with the can's.
PickupBuilder::PickupBuilder()
    : material(engine::Material::Lit(engine::Color::white(), "Pickup")),
      coinMesh(MeshBuilder::Cylinder(0.5f, 0.12f, 16, kGold)),
      diamondMesh(MeshBuilder::Octahedron(0.55f, kCyan)),
      canBody(MeshBuilder::Box({0.36f, 1.f, 0.78f}, kRed)),
      canStripe(MeshBuilder::Box({0.38f, 0.16f, 0.8f}, kWhite)),
      canHandle(MeshBuilder::Box({0.14f, 0.16f, 0.42f}, kDark)),
      coinSound(engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_coin")),
      diamondSound(engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_diamond")),
      fuelSound(engine::AssetDatabase::LoadConfig<SoundPlayerSO>("sfx_fuel")) {}

GameObject* PickupBuilder::Coin(engine::Transform* parent, engine::Vector2 at, int amount) const {
  GameObject* root = Root(parent, "Coin", at, 0.75f);
  // Scaling the root enlarges the disc below it too, so a coin worth more than 1 looks bigger.
  if (amount > 1) root->transform()->SetLocalScale(Vector3::one() * 1.2f);
  // The crag:: prefix is needed: inside this class plain Coin names the method, not the component.
  // The same holds for Diamond.
  auto* coin = root->AddComponent<crag::Coin>();
  coin->coinCollider = root->GetComponent<engine::SphereCollider>();
  coin->coinAmount = amount;
  coin->coinSounds = {coinSound};
  // The disc faces the camera (its axis along x) and spins about the vertical.
  Visual(*root, coinMesh, material, {0.f, 0.f, 90.f})->AddComponent<PickupIdleMotion>();
  return root;
}

GameObject* PickupBuilder::Diamond(engine::Transform* parent, engine::Vector2 at) const {
  GameObject* root = Root(parent, "Diamond", at, 0.8f);
  auto* diamond = root->AddComponent<crag::Diamond>();
  diamond->diamondCollider = root->GetComponent<engine::SphereCollider>();
  diamond->diamondSoundPlayer = diamondSound;
  auto* motion = Visual(*root, diamondMesh, material)->AddComponent<PickupIdleMotion>();
  motion->bobHeight = 0.2f;
  return root;
}

GameObject* PickupBuilder::Canister(engine::Transform* parent, engine::Vector2 at, float fuelAmount) const {
  GameObject* root = Root(parent, "Fuel", at, 0.95f);
  auto* fuel = root->AddComponent<crag::Fuel>();
  fuel->fuelCollider = root->GetComponent<engine::SphereCollider>();
  fuel->fuelAmount = fuelAmount;
  fuel->fuelSound = fuelSound;
  GameObject* can = Visual(*root, canBody, material);
  Part(*can, "Stripe", canStripe, material, {0.f, 0.12f, 0.f});
  // The can's top is at 0.5 and the handle is 0.16 high, so a centre at 0.58 rests it exactly on
  // top.
  Part(*can, "Handle", canHandle, material, {0.f, 0.58f, -0.1f});
  // The motion sits on the can, the parent of stripe and handle, so all three move as one.
  auto* motion = can->AddComponent<PickupIdleMotion>();
  motion->spinDegreesPerSecond = 45.f;
  return root;
}

}  // namespace crag
