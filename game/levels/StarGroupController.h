#pragma once
// A burst of flying stars for screen decoration: each child star starts near `startPosXY`, waits its own delay,
// then flies outward, spinning to upright and growing, and disappears with a small punch at the end. Every range
// is a (min, max) pair drawn uniformly.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"

namespace crag {

class StarGroupController : public engine::Behaviour {
 public:
  StarGroupController() = default;
  StarGroupController(const StarGroupController& other);

  // ---- designer values ----
  std::vector<engine::Ref<engine::GameObject>> stars;  // filled from the direct children when empty
  engine::Vector2 startPosXY{};
  engine::Vector2 minMaxStartOffsetX{};
  engine::Vector2 minMaxStartOffsetY{};
  engine::Vector2 minmaxSpeed{100.f, 200.f};
  engine::Vector2 minMaxScale{0.5f, 1.f};
  engine::Vector2 minMaxDelay{0.f, 0.3f};
  engine::Vector2 minMaxDuration{0.5f, 1.f};  // drawn once per burst and not used
  engine::Vector2 minMaxEndPos{100.f, 200.f};
  engine::Vector2 minMaxRotation{0.f, 360.f};

  void OnEnable() override;

 private:
  engine::Routine Burst();
  [[nodiscard]] float Draw(engine::Vector2 range) { return random.Range(range.x, range.y); }

  engine::RoutineHandle routine;
  engine::Random random{0x5741525321ull};
};

}  // namespace crag
