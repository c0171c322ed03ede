/*
 * Takes a snapshot of the run by copying figures from three singletons and the settings store into
 * a plain struct. Each singleton is looked up once and may be absent, in which case its fields
 * stay at or are set to 0. Nothing is written back to the sources.
 */
#include "game/flow/RunSummary.h"

#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/BonusController.h"
#include "game/flow/FuelController.h"
#include "game/flow/PlayerStats.h"

namespace crag {

RunSummary RunSummary::Current(FailCause cause) {
  const BonusController* bonus = BonusController::Instance();
  const FuelController* fuel = FuelController::Instance();
  const PlayerStats* stats = PlayerStats::Instance();
  // Takes the getter as a member pointer, so the null check on the counters is written once and
  // serves each count below.
  const auto counter = [bonus](int (BonusController::*get)() const) { return bonus ? (bonus->*get)() : 0; };

  RunSummary run;
  run.levelId = SaveLoadController::GetInt(CustomSaveParameters::ActiveLevel, 0);
  run.uniqueLevelId = SaveLoadController::GetInt(CustomSaveParameters::ActiveLevelUniqueId, 0);
  if (fuel) run.missedFuelPositions = fuel->GetMissedFuelMeters();
  run.coinEarned = counter(&BonusController::Coin);
  run.numBackFlip = counter(&BonusController::NumBackFlips);
  run.numFrontFlip = counter(&BonusController::NumFrontFlips);
  run.numAirTime = counter(&BonusController::NumAirTime);
  run.meterInGame = stats ? static_cast<float>(stats->DistanceTravelled()) : 0.f;
  run.failCause = std::string(FailCauseName(cause));
  run.numFuelCollected = counter(&BonusController::NumFuels);
  run.fuelPercentage = fuel ? fuel->FuelPercentage() : 0.f;
  // With 1250 m driven and a stored start point of 1000 this gives 250. It uses meterInGame, so
  // that field must be filled first.
  run.levelFailPoint = run.meterInGame - SaveLoadController::GetFloat(CustomSaveParameters::LevelStartPoint, 0.f);
  run.numBackFlipCoins = counter(&BonusController::NumBackFlipCoins);
  run.numFrontFlipCoins = counter(&BonusController::NumFrontFlipCoins);
  run.numAirTimeCoins = counter(&BonusController::NumAirTimeCoins);
  run.levelBonusCoins = counter(&BonusController::LevelBonusCoins);
  run.diamondEarned = counter(&BonusController::Diamond);
  return run;
}

}  // namespace crag
