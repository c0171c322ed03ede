#pragma once
// The root of one level segment: the markers where it begins and ends. Segments are joined end to start: the
// next one is moved so its start marker lies on this one's end marker (x is always 0, the game plane is y-z).

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace crag {

class Level : public engine::Behaviour {
 public:
  Level() = default;
  Level(const Level& other) = default;

  int uniqueID = 0;  // the template's position in its level list (set by the list)
  engine::Ref<engine::Transform> startPosition;
  engine::Ref<engine::Transform> endPosition;
  // Ground drawn behind the start marker, off screen to the left, shown only while this segment opens a run;
  // anywhere else it would lie over the segment before.
  engine::Ref<engine::GameObject> leadInGround;
  float cachedLength = -1.f;  // straight distance between the markers; -1 until computed

  [[nodiscard]] int UniqueID() const { return uniqueID; }

  // Moves this segment so its start marker sits on `previous`'s end marker in y and z, with x = 0.
  void PositionLevel(const Level& previous);
  void DestroyLevel();
  void DisableLevel();
  [[nodiscard]] engine::Transform* GetEndPosition() const { return endPosition.get(); }
  [[nodiscard]] engine::Transform* GetStartPosition() const { return startPosition.get(); }
  // Computed once, then cached.
  [[nodiscard]] float GetLevelLength();
  // World height of the lowest solid surface of the segment (its ground, bridges, chasm floors); none while
  // the segment is inactive or has no solid collider. Measured once, then kept relative to the root.
  [[nodiscard]] std::optional<float> LowestGroundY();

 private:
  std::optional<float> groundDropBelowRoot;
};

}  // namespace crag
