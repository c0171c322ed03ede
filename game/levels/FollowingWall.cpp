/*
 * Moves a wall along behind the vehicle and destroys the level segments it has left behind.
 * EnableFollowWall sets the starting trail, and FixedUpdate then advances it by whatever the
 * vehicle gains beyond its furthest point, so reversing does not pull the wall back. Segments
 * reported by OnDestroyLevel wait in a list until the wall is well past their end. PlaceAt runs
 * before DisposePassedLevels because that check uses the wall's position.
 */
#include "game/levels/FollowingWall.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/levels/LevelManager.h"

namespace crag {

void FollowingWall::OnEnable() {
  if (LevelManager* levels = LevelManager::Instance()) {
    destroyLevelListener = levels->OnDestroyLevel.Subscribe([this](Level* level) { TrackPassedLevel(level); }, Key());
  }
}

void FollowingWall::OnDisable() { destroyLevelListener.reset(); }

void FollowingWall::EnableFollowWall(engine::Transform* vehicle) {
  if (!vehicle) {
    engine::Log::Warning("Following wall has no vehicle to follow");
    return;
  }
  followTarget = vehicle;
  isFollowing = true;
  const float vehicleZ = vehicle->position().z;
  // Starting the mark ahead of the vehicle delays the wall. With the vehicle at 100 and an offset
  // of 20, it holds still up to 120; at 125 it moves by 5.
  furthestZ = vehicleZ + followOffset;
  SetColliderOn(true);
  // Forgets the limit of an earlier run, then looks it up before PlaceAt so the first placement
  // already respects it.
  hasBackStop = false;
  FindBackStop();
  PlaceAt(vehicleZ - initialDistance);
  DisposePassedLevels();
}

void FollowingWall::DisableFollowWall() {
  isFollowing = false;
  SetColliderOn(false);
}

void FollowingWall::FixedUpdate() {
  if (!isFollowing) return;
  const engine::Transform* target = followTarget.get();
  if (!target) return;
  // Tried again on each step until a stage start is known.
  if (!hasBackStop) FindBackStop();
  const float vehicleZ = target->position().z;
  float trail = trailZ;
  if (furthestZ < vehicleZ) {
    trail += vehicleZ - furthestZ;
    furthestZ = vehicleZ;
  }
  PlaceAt(trail);
  DisposePassedLevels();
}

void FollowingWall::FindBackStop() {
  const LevelManager* levels = LevelManager::Instance();
  const std::optional<float> start = levels ? levels->StageStartZ() : std::nullopt;
  const engine::Transform* target = followTarget.get();
  if (!start || !target) return;
  const engine::BoxCollider* box = boxCollider.get();
  const float halfDepth = box ? box->size().z * 0.5f - box->center().z : 0.f;
  // A stage that starts ahead of the vehicle has no "behind its start" to guard.
  if (*start > target->position().z) return;
  backStopZ = *start - halfDepth;
  hasBackStop = true;
}

void FollowingWall::PlaceAt(float trail) {
  trailZ = trail;
  // trailZ keeps the unclamped value: with a trail of 80 and a back stop of 95 the wall stands at
  // 95 until the trail itself passes that.
  const float z = hasBackStop ? std::max(trailZ, backStopZ) : trailZ;
  const engine::Vector3 here = transform()->position();
  if (here.z != z) transform()->SetPosition({here.x, here.y, z});
}

void FollowingWall::TrackPassedLevel(Level* level) {
  if (!level) return;
  // The newest passed segment stays enabled; it is disabled only when the next one arrives.
  if (hasPassedLevel) {
    if (Level* held = passedLevel.get()) held->DisableLevel();
  }
  passedLevel = level;
  const engine::Transform* end = level->GetEndPosition();
  retiredLevels.push_back({level, end ? end->position().z : level->transform()->position().z});
  hasPassedLevel = true;
}

bool FollowingWall::IsBeyond(float endZ) const {
  // For an end at 500, an offset of 20 and a safe distance of 10, the wall must be past 530.
  return transform()->position().z > endZ + followOffset + safeDistance;
}

void FollowingWall::DisposePassedLevels() {
  if (retiredLevels.empty()) return;
  LevelManager* levels = LevelManager::Instance();
  std::erase_if(retiredLevels, [&](const Retired& retired) {
    Level* level = retired.level.get();
    // Cleared with the rest of the chain at the end of a run.
    if (!level || level->gameObject()->IsDestroyPending()) return true;
    if (!IsBeyond(retired.endZ)) return false;
    // Taken off the manager's list before it is destroyed, so that list does not keep a destroyed
    // segment.
    if (levels) levels->RemoveFromInactiveLevels(level);
    level->DestroyLevel();
    return true;
  });
  // New entries go to the back and erasing keeps their order, so a different last entry means
  // passedLevel has been disposed of and must be forgotten.
  if (retiredLevels.empty() || retiredLevels.back().level != passedLevel) {
    passedLevel = nullptr;
    hasPassedLevel = false;
  }
}

void FollowingWall::SetColliderOn(bool on) {
  if (engine::BoxCollider* box = boxCollider.get()) box->SetEnabled(on);
}

}  // namespace crag
