/*
 * Turns the hub's run events into switching one child on or off. Game start launches a routine
 * that waits and then shows the backdrop; game end and restart both go through HideBackdrop, which
 * cancels that wait through the shared showRoutine handle.
 */
#include "game/parallax/ParallaxManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "game/flow/CragController.h"
#include "game/flow/ThemeController.h"

namespace crag {

void ParallaxManager::OnEnable() {
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameStart.Subscribe([this] { showRoutine = StartRoutine(ShowBackdropRoutine()); }, Key());
    listeners += hub->OnGameEnd.Subscribe([this] { HideBackdrop(); }, Key());
    listeners += hub->OnGameRestart.Subscribe([this] { HideBackdrop(); }, Key());
  }
}

void ParallaxManager::OnDisable() { listeners.Clear(); }

int ParallaxManager::SelectedStageIndex() {
  const ThemeController* themes = ThemeController::Instance();
  // Without a theme controller the first stage's backdrop is used.
  return themes ? themes->SelectedStageIndex() : 0;
}

engine::Routine ParallaxManager::ShowBackdropRoutine() {
  co_await engine::WaitForSeconds{ShowDelay};
  ShowBackdrop();
}

void ParallaxManager::ShowBackdrop() {
  // The stage is read when the wait is over, not when the run starts.
  const int stage = SelectedStageIndex();
  engine::Transform* root = transform();
  if (stage < 0 || stage >= root->childCount()) {
    // Warns once per component, not once per run.
    if (!reportedMissingBackdrop) {
      reportedMissingBackdrop = true;
      engine::Log::Warning("No parallax backdrop for stage {} ({} backdrops); the run shows none", stage,
                           root->childCount());
    }
    return;
  }
  root->GetChild(stage)->gameObject()->SetActive(true);
}

void ParallaxManager::HideBackdrop() {
  // Stopped first, or a run that ends during the wait would have its backdrop appear afterwards.
  StopRoutine(showRoutine);
  const int stage = SelectedStageIndex();
  engine::Transform* root = transform();
  if (stage >= 0 && stage < root->childCount()) root->GetChild(stage)->gameObject()->SetActive(false);
}

}  // namespace crag
