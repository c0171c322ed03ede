#pragma once
// Fixtures that play many runs through the real garage start as a player whose upgrade and booster tabs unlocked
// on earlier runs, so no unlock notice covers the garage's play button between their runs. The garage's own
// tests see the notices.

#include "framework/saveload/SaveLoadController.h"

namespace crag::testing {

inline void UnlockGarageTabsEarlier() {
  SaveLoadController::SetInt("PROGRESSUpgradeScreen", 1);
  SaveLoadController::SetInt("PROGRESSBoosterScreen", 1);
}

}  // namespace crag::testing
