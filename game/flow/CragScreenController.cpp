/*
 * Loads and unloads the garage, in-game and fail screens as run events arrive. Waking restores the
 * saved vehicle and shows the garage, and enabling subscribes to the hub, which disabling undoes.
 * Two delayed actions can outlive the event that began them, the fail screen's load and the
 * in-game screen's unload, so both a start and an end cancel them before doing their own work.
 * Without a screen manager the run events change nothing.
 */
#include "game/flow/CragScreenController.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/CragController.h"

namespace crag {

CragScreenController* CragScreenController::Instance() {
  if (CragScreenController* stored = instance.get()) return stored;
  if (!engine::World::TryCurrent()) return nullptr;
  instance = engine::FindObjectOfType<CragScreenController>();
  return instance.get();
}

void CragScreenController::Awake() {
  // Read before the garage loads, so code that asks for currentPlayer during the load gets the
  // saved vehicle.
  currentPlayer = SaveLoadController::GetInt(CustomSaveParameters::VehicleIndex, 0);
  Initialize();
}

void CragScreenController::OnEnable() {
  if (CragController* hub = CragController::Instance()) {
    listeners += hub->OnGameStart.Subscribe([this] { StartGame(); }, Key());
    listeners += hub->OnGameEnd.Subscribe([this] { EndGame(); }, Key());
    listeners += hub->OnGameFail.Subscribe([this](FailCause cause) { FailGame(cause); }, Key());
  } else {
    engine::Log::Error("The screen flow on '{}' found no game-flow hub; the screens will not follow the run",
                       gameObject()->name());
  }
  listeners += OnPlayerSelected.Subscribe([this](int index) { OnPlayerSelectedHandler(index); }, Key());
}

void CragScreenController::OnDisable() { listeners.Clear(); }

void CragScreenController::Initialize() {
  ScreenManager* screens = ScreenManager::Instance();
  if (!screens) {
    engine::Log::Error("The screen flow on '{}' found no screen manager", gameObject()->name());
    return;
  }
  screens->Initialize();
  screens->LoadScreen(garageScreen.get(), true, false, 0.f);
}

void CragScreenController::StartGame() {
  ScreenManager* screens = ScreenManager::Instance();
  if (!screens) return;
  CancelWaitingFailScreen();
  StopRoutine(pendingInGameUnload);
  screens->UnloadScreen(garageScreen.get(), false);
  screens->LoadScreen(inGameScreen.get(), true, false, 0.f);
}

void CragScreenController::EndGame() {
  ScreenManager* screens = ScreenManager::Instance();
  if (!screens) return;
  CancelWaitingFailScreen();
  // Only one handle is kept, so an earlier timer is stopped before its handle is overwritten.
  StopRoutine(pendingInGameUnload);
  pendingInGameUnload = StartRoutine(UnloadScreenWithDelayRoutine(inGameScreen.get(), InGameUnloadDelaySeconds));
  screens->LoadScreen(garageScreen.get(), true, false, 0.f);
}

void CragScreenController::FailGame(FailCause cause) {
  ScreenManager* screens = ScreenManager::Instance();
  if (!screens) return;
  if (cause == FailCause::OutOfFuel) {
    screens->LoadScreen(failScreen.get(), true, false, 0.f);
  } else {
    screens->LoadScreenWithDelay(failScreen.get(), FailScreenDelaySeconds, true);
  }
}

// The manager keys loaded screens by name and holds a copy apart from the template. The copy tells
// whether the screen is on show, while the unload is asked for with the template. Nothing happens
// when no fail screen is loaded.
void CragScreenController::CancelWaitingFailScreen() {
  ScreenManager* screens = ScreenManager::Instance();
  NorvaneScreen* fail = failScreen.get();
  if (!screens || !fail || !screens->IsLoaded(fail)) return;
  const auto& loaded = screens->GetLoadedScreens();
  auto it = loaded.find(fail->Name());
  NorvaneScreen* copy = it == loaded.end() ? nullptr : it->second.get();
  // A fail screen on show is its own to close; one not yet shown is only waiting for its delay.
  if (copy && !screens->IsShownScreen(copy)) screens->UnloadScreen(fail, false);
}

void CragScreenController::OnPlayerSelectedHandler(int index) {
  SaveLoadController::SetInt(CustomSaveParameters::VehicleIndex, index);
  currentPlayer = index;
}

// No handle is kept, so a run start does not cancel an unload begun here.
void CragScreenController::UnloadScreenWithDelay(NorvaneScreen* screen, float delay) {
  StartRoutine(UnloadScreenWithDelayRoutine(screen, delay));
}

// The screen is held by Ref and the manager is looked up after the wait, because either may be
// gone by then. Real time keeps the wait running when the game is left while paused at time scale
// 0.
engine::Routine CragScreenController::UnloadScreenWithDelayRoutine(engine::Ref<NorvaneScreen> screen, float delay) {
  co_await engine::WaitForSecondsRealtime{delay};
  ScreenManager* screens = ScreenManager::Instance();
  if (screens && screen) screens->UnloadScreen(screen.get(), false);
}

}  // namespace crag
