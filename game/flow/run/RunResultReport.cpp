/*
 * Copies the run's results into the run report as key and value pairs when a run fails or ends.
 * Publish sets its whole group of keys on each call, with 0 for a source that is absent, so a
 * second call leaves no figure from the first one behind.
 */
#include "game/flow/run/RunResultReport.h"

#include <string>

#include "engine/app/RunReport.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "game/flow/BonusController.h"
#include "game/flow/CragController.h"
#include "game/flow/ThemeController.h"
#include "game/flow/run/HighScore.h"
#include "game/levels/LevelManager.h"
#include "game/levels/meter/DistanceMeter.h"

namespace crag {

void RunResultReport::OnEnable() {
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameFail.Subscribe(
        [this](FailCause cause) {
          Publish();
          PublishFailCause(cause);
        },
        Key());
    listeners += hub->OnGameEnd.Subscribe([this] { Publish(); }, Key());
  }
}

void RunResultReport::OnDisable() { listeners.Clear(); }

void RunResultReport::Publish() {
  using engine::RunReport;
  const DistanceMeter* meter = distanceMeter.get();
  // Read straight from the meter rather than through an IsMeasuring check as in HighScore, so the
  // distance is still reported once measuring has stopped. The cast drops the fraction: 812.9
  // becomes 812.
  RunReport::Set("distance_m", meter ? static_cast<int>(meter->CurrentDistance()) : 0);
  const HighScore* best = highScore.get();
  // Best is the live value that HighScore raises during the run, so it does not matter whether
  // SaveBest has already run for the same event.
  RunReport::Set("best_distance_m", best ? static_cast<int>(best->Best()) : 0);
  const BonusController* bonus = BonusController::Instance();
  RunReport::Set("coins", bonus ? bonus->Coin() : 0);
  // Of those, what air time and flips paid.
  RunReport::Set("trick_coins", bonus ? bonus->NumAirTimeCoins() + bonus->NumBackFlipCoins() + bonus->NumFrontFlipCoins() +
                                            bonus->NumNeckFlipCoins()
                                      : 0);
  RunReport::Set("diamonds", bonus ? bonus->Diamond() : 0);
  RunReport::Set("fuel_collected", bonus ? bonus->NumFuels() : 0);
  const LevelManager* levels = LevelManager::Instance();
  RunReport::Set("level_index", levels ? levels->GetCurrentLevelIndex() : 0);
  const NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
  RunReport::Set("coin_balance", resources ? resources->GetResource(ResourceType::Coin) : 0);
  const ThemeController* themes = ThemeController::Instance();
  // ThemeController reloads the same index when a run ends, so the order of its listener and this
  // one does not affect the value.
  RunReport::Set("stage_index", themes ? themes->SelectedStageIndex() : 0);
}

}  // namespace crag

namespace crag {

// Kept apart from Publish because OnGameEnd carries no cause.
void RunResultReport::PublishFailCause(FailCause cause) {
  engine::RunReport::Set("fail_cause", std::string(FailCauseName(cause)));
}

}  // namespace crag
