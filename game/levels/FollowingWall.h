#pragma once
// An invisible wall that trails the vehicle during a run so it cannot drive back onto the segments behind it:
// it starts `initialDistance` behind the vehicle and moves forward by every new furthest gain of the vehicle,
// never backward. It never stands behind the start of the run's first segment, so a vehicle that reverses from
// the start meets it instead of rolling off the back of the track.
//
// It also takes over the segments the level manager retires: the one retired last is held, the ones before it
// are deactivated, and each one is destroyed for good as soon as the wall stands beyond its end plus both
// margins, so a long drive keeps only the few segments around the vehicle alive.
//
// Retired segments are held by Ref: when the level manager clears the chain first (end of a run), the wall finds
// them gone and simply lets go of them.

#include <vector>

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
  // Retired segments still alive under the wall's care (the held one and the deactivated ones before it).
  [[nodiscard]] std::size_t RetiredLevelCount() const { return retiredLevels.size(); }

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  void TrackPassedLevel(Level* level);
  // Destroys every retired segment the wall stands beyond, and lets go of those already gone.
  void DisposePassedLevels();
  [[nodiscard]] bool IsBeyond(float endZ) const;
  // Takes the start of the run's first segment as the wall's rearmost place, once that segment exists.
  void FindBackStop();
  void PlaceAt(float trailZ);
  void SetColliderOn(bool on);

  struct Retired {
    engine::Ref<Level> level;
    float endZ = 0.f;
  };

  engine::Ref<engine::Transform> followTarget;
  float furthestZ = 0.f;
  bool isFollowing = false;
  float trailZ = 0.f;  // where the wall would stand without the back stop
  bool hasBackStop = false;
  float backStopZ = 0.f;  // the wall's centre when its front face is on the first segment's start
  engine::Ref<Level> passedLevel;
  bool hasPassedLevel = false;
  std::vector<Retired> retiredLevels;  // oldest first; the last is `passedLevel`
  engine::Subscription destroyLevelListener;
};

}  // namespace crag
