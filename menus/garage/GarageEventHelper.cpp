/*
 * Keeps the upgrade event in a system of the current world, which CarUpgraded looks up on each
 * call.
 */
#include "menus/garage/GarageEventHelper.h"

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace crag {
namespace {

class GarageEvents final : public engine::WorldSystem {
 public:
  engine::Event<> carUpgraded;
};

}  // namespace

engine::Event<>& GarageEventHelper::CarUpgraded() {
  return engine::World::Current().System<GarageEvents>().carUpgraded;
}

}  // namespace crag
