#pragma once
// An invisible wall that trails the vehicle during a run so it cannot drive back onto the segments behind it:
// it starts `initialDistance` behind the vehicle and moves forward by every new furthest gain of the vehicle,
// never backward. It also takes over the segments the level manager retires: it deactivates each one when the
// next arrives and disposes of the last one when a run starts with the wall beyond that segment's end (plus
// both margins).
//
// The held segment is a Ref: when the level manager clears the chain first (end of a run), the wall finds it
// gone and simply lets go of it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Subscription.h"
#include "engine/physics/BoxCollider.h"
#include "game/levels/Level.h"

namespace crag {

class FollowingWall : public engine::Behaviour {
 public:
  // ---- designer values ----
  float followOffset = 0.f;
  float initialDistance = 10.f;
  engine::Ref<engine::BoxCollider> boxCollider;
  float safeDistance = 20.f;

  // A run's vehicle has been placed: follow it.
  void EnableFollowWall(engine::Transform* vehicle);
  void DisableFollowWall();

  [[nodiscard]] bool IsFollowing() const { return isFollowing; }
  [[nodiscard]] float FurthestZ() const { return furthestZ; }
  [[nodiscard]] Level* PassedLevel() const { return hasPassedLevel ? passedLevel.get() : nullptr; }
  [[nodiscard]] bool HasPassedLevel() const { return hasPassedLevel; }

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void TrackPassedLevel(Level* level);
  void DestroyPassedLevel();
  void SetColliderOn(bool on);

  engine::Ref<engine::Transform> followTarget;
  float furthestZ = 0.f;
  bool isFollowing = false;
  engine::Ref<Level> passedLevel;
  bool hasPassedLevel = false;
  float passedLevelEndZ = 0.f;
  engine::Subscription destroyLevelListener;
};

}  // namespace crag
