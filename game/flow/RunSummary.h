#pragma once
// What a run has done so far, as the analytics reports of a run's end (lost focus in a run, fail, restart, quit)
// carry it: read from the run counters, the fuel tank, the player statistics and the settings store.

#include <string>
#include <vector>

#include "game/flow/FailCause.h"

namespace crag {

struct RunSummary {
  int levelId = 0;
  int uniqueLevelId = 0;
  std::vector<std::string> missedFuelPositions;
  int coinEarned = 0;
  int numBackFlip = 0;
  int numFrontFlip = 0;
  int numAirTime = 0;
  float meterInGame = 0.f;
  std::string failCause;
  int numFuelCollected = 0;
  float fuelPercentage = 0.f;
  float levelFailPoint = 0.f;  // metres since the current level began
  int numBackFlipCoins = 0;
  int numFrontFlipCoins = 0;
  int numAirTimeCoins = 0;
  int levelBonusCoins = 0;
  int diamondEarned = 0;

  // The run as it stands; missing counters, tank or statistics read as 0.
  [[nodiscard]] static RunSummary Current(FailCause cause);
};

}  // namespace crag
