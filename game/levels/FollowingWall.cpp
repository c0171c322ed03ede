#include "game/levels/FollowingWall.h"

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
  furthestZ = vehicleZ + followOffset;
  SetColliderOn(true);
  const engine::Vector3 here = transform()->position();
  transform()->SetPosition({here.x, here.y, vehicleZ - initialDistance});
  DestroyPassedLevel();
}

void FollowingWall::DisableFollowWall() {
  isFollowing = false;
  SetColliderOn(false);
}

void FollowingWall::FixedUpdate() {
  if (!isFollowing) return;
  const engine::Transform* target = followTarget.get();
  if (!target) return;
  const float vehicleZ = target->position().z;
  if (furthestZ < vehicleZ) {
    const engine::Vector3 here = transform()->position();
    transform()->SetPosition({here.x, here.y, here.z + (vehicleZ - furthestZ)});
    furthestZ = vehicleZ;
  }
}

void FollowingWall::TrackPassedLevel(Level* level) {
  if (!level) return;
  if (hasPassedLevel) {
    if (Level* held = passedLevel.get()) held->DisableLevel();
  }
  passedLevel = level;
  const engine::Transform* end = level->GetEndPosition();
  passedLevelEndZ = end ? end->position().z : level->transform()->position().z;
  hasPassedLevel = true;
}

void FollowingWall::DestroyPassedLevel() {
  if (!hasPassedLevel) return;
  Level* held = passedLevel.get();
  if (!held || held->gameObject()->IsDestroyPending()) {
    // Cleared with the rest of the chain at the end of a run.
    passedLevel = nullptr;
    hasPassedLevel = false;
    return;
  }
  if (transform()->position().z > passedLevelEndZ + followOffset + safeDistance) {
    if (LevelManager* levels = LevelManager::Instance()) levels->RemoveFromInactiveLevels(held);
    held->DestroyLevel();
    passedLevel = nullptr;
    hasPassedLevel = false;
  }
}

void FollowingWall::SetColliderOn(bool on) {
  if (engine::BoxCollider* box = boxCollider.get()) box->SetEnabled(on);
}

}  // namespace crag
