#include "game/levels/Level.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

namespace crag {

void Level::PositionLevel(const Level& previous) {
  const engine::Transform* previousEnd = previous.endPosition.get();
  const engine::Transform* start = startPosition.get();
  if (!previousEnd || !start) {
    engine::Log::Error("Level '{}' cannot be joined to '{}': a marker is missing", gameObject()->name(),
                       previous.gameObject()->name());
    return;
  }
  // Read every position before moving anything. The offset is added to where the root stands, which is the
  // plain "end minus start" for a root at the origin and stays right for one that is not.
  const engine::Vector3 target = previousEnd->position();
  const engine::Vector3 from = start->position();
  const engine::Vector3 root = transform()->position();
  transform()->SetPosition({0.f, root.y + (target.y - from.y), root.z + (target.z - from.z)});
}

void Level::DestroyLevel() { engine::Destroy(gameObject()); }

void Level::DisableLevel() { gameObject()->SetActive(false); }

float Level::GetLevelLength() {
  if (cachedLength < 0.f) {
    const engine::Transform* start = startPosition.get();
    const engine::Transform* end = endPosition.get();
    cachedLength = start && end ? engine::Vector3::Distance(start->position(), end->position()) : 0.f;
  }
  return cachedLength;
}

std::optional<float> Level::LowestGroundY() {
  if (!gameObject()->activeInHierarchy()) return std::nullopt;
  const float rootY = transform()->position().y;
  if (groundDropBelowRoot) return rootY - *groundDropBelowRoot;
  std::vector<engine::Collider*> colliders;
  gameObject()->GetComponentsInChildren(colliders);
  std::optional<float> lowest;
  for (const engine::Collider* collider : colliders) {
    if (collider->isTrigger() || !collider->isActiveAndEnabled()) continue;
    const float y = collider->bounds().min().y;
    lowest = lowest ? std::min(*lowest, y) : y;
  }
  if (lowest) groundDropBelowRoot = rootY - *lowest;
  return lowest;
}

}  // namespace crag
