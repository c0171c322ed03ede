/*
 * Shows why the run ended beside the saved play and fail counters, and turns the two buttons into
 * the end of that run. Both handlers take the same steps: report to the analytics, unload the
 * screen, then ask the hub to restart or to end the game. The report reads the current run summary
 * and the hub's fail cause, so it has to come before the hub moves on.
 */
#include "content/game/PlaceholderFailScreen.h"

#include "engine/core/GameObject.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "game/flow/CragController.h"
#include "game/flow/RunSummary.h"
#include "services/analytics/AnalyticsLogger.h"

namespace crag {

// The text is built once per enable from the counters saved at that moment. A cause other than
// OutOfFuel reads "Driver down".
void PlaceholderFailScreen::OnEnable() {
  engine::Text* text = summary.get();
  const CragController* hub = CragController::Instance();
  if (!text || !hub) return;
  const char* cause = hub->GetFailCause() == FailCause::OutOfFuel ? "Out of fuel" : "Driver down";
  text->SetText(std::string(cause) + "\nRuns played: " +
                std::to_string(SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0)) +
                "   Fails: " + std::to_string(SaveLoadController::GetInt(CustomSaveParameters::FailCount, 0)));
}

void PlaceholderFailScreen::Close() {
  ScreenManager* screens = ScreenManager::Instance();
  // If the manager or the screen component is absent nothing is unloaded, and the click handlers
  // still go on to the hub.
  if (auto* screen = GetComponent<NorvaneScreen>(); screens && screen) screens->UnloadScreen(screen, false);
}

// The flag only picks the event and its labels; both events carry the same fields from one
// summary.
void PlaceholderFailScreen::ReportRunEnd(bool restart) {
  AnalyticsLogger* logger = AnalyticsLogger::Instance();
  const CragController* hub = CragController::Instance();
  // Without a logger or a hub nothing is sent, and LevelStartPoint keeps its saved value.
  if (!logger || !hub) return;
  const RunSummary r = RunSummary::Current(hub->GetFailCause());
  if (restart) {
    logger->StageRestart("FAIL SCREEN RESTART", r.levelId, r.uniqueLevelId, r.missedFuelPositions, r.coinEarned,
                         r.numBackFlip, r.numFrontFlip, r.numAirTime, r.meterInGame, r.failCause, r.numFuelCollected,
                         r.fuelPercentage, r.levelFailPoint, r.numBackFlipCoins, r.numFrontFlipCoins,
                         r.numAirTimeCoins, r.levelBonusCoins, r.diamondEarned);
  } else {
    logger->StageFail("GARAGE FAIL", r.levelId, r.uniqueLevelId, r.missedFuelPositions, r.coinEarned, r.numBackFlip,
                      r.numFrontFlip, r.numAirTime, r.meterInGame, r.failCause, r.numFuelCollected, r.fuelPercentage,
                      r.levelFailPoint, r.numBackFlipCoins, r.numFrontFlipCoins, r.numAirTimeCoins,
                      r.levelBonusCoins, r.diamondEarned);
  }
  const NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
  logger->TotalBoostersRemained(restart ? "StageRestart" : "StageFail", "Jump", "Nitro",
                                resources ? resources->GetResource("ResourceJump") : 0,
                                resources ? resources->GetResource("ResourceNitro") : 0);
  // Cleared last, once the summary has been read and sent.
  SaveLoadController::SetFloat(CustomSaveParameters::LevelStartPoint, 0.f);
}

void PlaceholderFailScreen::OnRetryClicked() {
  ReportRunEnd(true);
  Close();
  if (CragController* hub = CragController::Instance()) hub->RestartGame();
}

void PlaceholderFailScreen::OnGarageClicked() {
  ReportRunEnd(false);
  Close();
  if (CragController* hub = CragController::Instance()) hub->EndGame();
}

}  // namespace crag
