/*
 * Passes booster use to the run counters and to analytics. The two calls are independent, so the
 * caller decides the order and supplies the counts left after the use.
 */
#include "game/boosters/BoosterReports.h"

#include "framework/saveload/SaveLoadController.h"
#include "game/flow/BonusController.h"
#include "game/flow/PlayerStats.h"
#include "services/analytics/AnalyticsLogger.h"

namespace crag {

void BoosterReports::Used(BoosterType type, std::string_view resourceName) {
  // Counted before the logger check, since the early return below would otherwise skip it.
  if (BonusController* counters = BonusController::Instance()) counters->IncrementBoosterUsed(type);
  AnalyticsLogger* logger = AnalyticsLogger::Instance();
  if (!logger) return;
  const PlayerStats* stats = PlayerStats::Instance();
  logger->BoosterUsed(SaveLoadController::GetInt("active_level", 0), SaveLoadController::GetInt("active_level_unique_id", 0),
                      resourceName, stats ? static_cast<float>(stats->DistanceTravelled()) : 0.f);
}

void BoosterReports::Remaining(std::string_view ownName, std::string_view otherName, int ownCount, int otherCount) {
  if (AnalyticsLogger* logger = AnalyticsLogger::Instance()) {
    logger->TotalBoostersRemained("BoosterUsed", ownName, otherName, ownCount, otherCount);
  }
}

}  // namespace crag
