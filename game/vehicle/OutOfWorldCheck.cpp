/*
 * Compares the vehicle's height with a floor in each fixed step of a live run and fails the run
 * once the height drops below it. The floor is worked out afresh every time, so it follows the
 * segments as they come and go; the height noted in OnEnable serves only while no segment reports
 * any ground.
 */
#include "game/vehicle/OutOfWorldCheck.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/flow/CragController.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"

namespace crag {
namespace {

// `lowest` carries over from one call to the next, and stays empty until some segment reports
// ground. Segments awaiting destruction are skipped, as their ground is about to go.
void Lower(std::optional<float>& lowest, const std::vector<engine::Ref<Level>>& levels) {
  for (const auto& ref : levels) {
    Level* level = ref.get();
    if (!level || level->gameObject()->IsDestroyPending()) continue;
    if (const std::optional<float> y = level->LowestGroundY()) lowest = lowest ? std::min(*lowest, *y) : *y;
  }
}

}  // namespace

float OutOfWorldCheck::Height() const {
  if (const engine::Rigidbody* rb = body.get()) return rb->position().y;
  return transform()->position().y;
}

void OutOfWorldCheck::OnEnable() { startY = Height(); }

float OutOfWorldCheck::FloorY() const {
  std::optional<float> lowest;
  if (LevelManager* levels = LevelManager::Instance()) {
    Lower(lowest, levels->ActiveLevels());
    Lower(lowest, levels->InactiveLevels());
  }
  // Lowest ground at -20 with a margin of 8 puts the floor at -28.
  return lowest.value_or(startY) - fallMargin;
}

void OutOfWorldCheck::FixedUpdate() {
  CragController* hub = CragController::Instance();
  // The failed check keeps a vehicle that goes on falling from failing the run again in every
  // later step.
  if (!hub || !hub->IsRunActive() || hub->IsRunFailed()) return;
  if (Height() >= FloorY()) return;
  engine::Log::Info("'{}' fell out of the world at height {:.1f}; the run is over", gameObject()->name(), Height());
  hub->FailGame(FailCause::DriverDown);
}

}  // namespace crag
