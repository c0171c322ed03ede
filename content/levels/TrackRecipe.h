#pragma once
// The track of the game scene: the level manager with the four stages' level lists and the tutorial, and the
// following wall, which stays inactive until the vehicle loader places a run's vehicle (hand `wall` to the
// loader's followWall).

#include "engine/core/GameObject.h"

namespace crag {

class FollowingWall;
class LevelManager;

struct Track {
  LevelManager* levels = nullptr;
  FollowingWall* wall = nullptr;
};

// Call from a scene recipe after the hub and the theme controller exist.
Track BuildTrack();

}  // namespace crag
