/*
 * Takes one summary of the run, passes it to the analytics method that fits the event, then logs
 * the boosters left and resets the stored start point. The reset stands outside the check, so it
 * happens even without a logger or hub.
 */
#include "menus/run/RunCloseReport.h"

#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragController.h"
#include "game/flow/RunSummary.h"
#include "services/analytics/AnalyticsLogger.h"

namespace crag {

void ReportRunClose(RunCloseEvent event, std::string_view endType) {
  AnalyticsLogger* logger = AnalyticsLogger::Instance();
  const CragController* hub = CragController::Instance();
  if (logger && hub) {
    const RunSummary r = RunSummary::Current(hub->GetFailCause());
    // Takes a pointer to a logger method, so the three events share one argument list. Those
    // methods must accept the same arguments in this order, and a new field is added here once.
    auto send = [&](auto method) {
      (logger->*method)(endType, r.levelId, r.uniqueLevelId, r.missedFuelPositions, r.coinEarned, r.numBackFlip,
                        r.numFrontFlip, r.numAirTime, r.meterInGame, r.failCause, r.numFuelCollected,
                        r.fuelPercentage, r.levelFailPoint, r.numBackFlipCoins, r.numFrontFlipCoins,
                        r.numAirTimeCoins, r.levelBonusCoins, r.diamondEarned);
    };
    std::string_view calledOn;
    switch (event) {
      case RunCloseEvent::StageFail: send(&AnalyticsLogger::StageFail); calledOn = "StageFail"; break;
      case RunCloseEvent::StageRestart: send(&AnalyticsLogger::StageRestart); calledOn = "StageRestart"; break;
      case RunCloseEvent::StageQuit: send(&AnalyticsLogger::StageQuit); calledOn = "StageQuit"; break;
    }
    const NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
    // Carries the name of the event just sent, so it must follow the switch. Without a resource
    // manager both counts are 0.
    logger->TotalBoostersRemained(calledOn, "Jump", "Nitro", resources ? resources->GetResource("ResourceJump") : 0,
                                  resources ? resources->GetResource("ResourceNitro") : 0);
  }
  SaveLoadController::SetFloat(CustomSaveParameters::LevelStartPoint, 0.f);
}

}  // namespace crag
