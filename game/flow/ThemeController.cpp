/*
 * Holds the selected stage index, stores it and announces it. First initialisation, a new choice
 * and the end or restart of a run all go through ChooseStage. While enabled, the controller also
 * listens to its own event, so an index raised there by other code updates the field but not the
 * settings store.
 */
#include "game/flow/ThemeController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/flow/CragController.h"

namespace crag {

ThemeController* ThemeController::Instance() {
  if (ThemeController* stored = instance.get()) return stored;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<ThemeController>();
  return instance.get();
}

void ThemeController::OnEnable() {
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameInitialized.Subscribe([this] { Initialize(); }, Key());
    listeners += hub->OnGameEnd.Subscribe([this] { ReloadStage(); }, Key());
    listeners += hub->OnGameRestart.Subscribe([this] { ReloadStage(); }, Key());
  }
  listeners += OnStageSelected.Subscribe([this](int stage) { SetSelectedStageIndex(stage); }, Key());
}

void ThemeController::OnDisable() { listeners.Clear(); }

void ThemeController::Initialize() {
  if (isInitialized) return;
  isInitialized = true;
  selectedStageIndex = SaveLoadController::GetInt(CustomSaveParameters::StageIndex, 0);
  ChooseStage(selectedStageIndex, 0, 0);
}

void ThemeController::ChooseStage(int stage, int /*unusedA*/, int /*unusedB*/) {
  // The field is set before the event is raised, so a listener that asks for SelectedStageIndex
  // already gets the new stage.
  selectedStageIndex = stage;
  SaveLoadController::SetInt(CustomSaveParameters::StageIndex, stage);
  OnStageSelected.Invoke(selectedStageIndex);
}

void ThemeController::ReloadStage() { ChooseStage(selectedStageIndex, 0, 0); }

const std::string& ThemeController::SelectedTheme() {
  // all_of is true for an empty range, so an empty name counts as blank, as does one made of
  // spaces. The unsigned char parameter matters because isspace is undefined for negative values.
  const bool blank = std::ranges::all_of(selectedTheme, [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) OnStageSelected.Invoke(selectedStageIndex);
  return selectedTheme;
}

}  // namespace crag
