/*
 * Registers one action with the debug panel; each use adds 25000 coins to the current run's
 * counters, if there are any.
 */
#include "game/flow/RunDebugOptions.h"

#include "game/flow/BonusController.h"

namespace crag {

void RunDebugOptions::DescribeOptions(Description& description) const {
  description.AddAction("AddRunCoins", &RunDebugOptions::AddRunCoins, "Run");
}

void RunDebugOptions::AddRunCoins() {
  if (BonusController* counters = BonusController::Instance()) counters->IncrementCoin(RunCoinsStep);
}

}  // namespace crag
