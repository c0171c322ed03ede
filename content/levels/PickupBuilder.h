#pragma once
// The pickups of a segment template, in the look of LOOK.md: gold coins spinning about the vertical, cyan
// diamonds, red jerrycans with a white stripe, all bobbing slightly. One builder per template shares its meshes
// and material among that template's pickups (and so among all copies of the template).

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace crag {

class SoundPlayerSO;

class PickupBuilder {
 public:
  PickupBuilder();

  // `at` is (z, y) in the segment's space.
  engine::GameObject* Coin(engine::Transform* parent, engine::Vector2 at, int amount) const;
  engine::GameObject* Diamond(engine::Transform* parent, engine::Vector2 at) const;
  engine::GameObject* Canister(engine::Transform* parent, engine::Vector2 at, float fuelAmount) const;

 private:
  std::shared_ptr<engine::Material> material;
  std::shared_ptr<engine::Mesh> coinMesh, diamondMesh, canBody, canStripe, canHandle;
  SoundPlayerSO* coinSound;
  SoundPlayerSO* diamondSound;
  SoundPlayerSO* fuelSound;
};

}  // namespace crag
