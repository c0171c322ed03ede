/*
 * Carries the pause menu from opening to a single way out. OnEnable wires the buttons, notes the
 * time and mutes both mixers; OnDisable undoes the wiring and muting and logs the time spent.
 * Button actions first pass BeginLeaving, then resume closes at once, settings swaps screens, and
 * restart and exit raise the curtain and finish in LeaveAfterDelay. The hub's end and restart
 * events send the closing report, so the menu must still be listening when the hub is told.
 */
#include "menus/run/PauseScreenController.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioSliderSetting.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/flow/PlayerStats.h"
#include "menus/run/RunCloseReport.h"
#include "menus/run/RunScreenTexts.h"
#include "services/analytics/AnalyticsLogger.h"

namespace crag {

void PauseScreenController::Awake() { pauseScreen = GetComponent<NorvaneScreen>(); }

// Adds two listeners to a button, the action and its sound, and keeps both ids so that OnDisable
// can remove them. The sound reference is captured by copy, so the listener does not depend on the
// argument outliving this call. An unset button is skipped.
void PauseScreenController::Wire(const engine::Ref<engine::Button>& button, void (PauseScreenController::*action)(),
                                 const engine::Ref<SoundPlayerSO>& sound) {
  engine::Button* b = button.get();
  if (!b) return;
  Wired w{button};
  w.action = b->onClick.AddListener([this, action] { (this->*action)(); });
  w.sound = b->onClick.AddListener([sound] {
    if (AudioController* audio = AudioController::Instance(); audio && sound) audio->PlaySfx(sound.get());
  });
  wired.push_back(w);
}

void PauseScreenController::OnEnable() {
  // Cleared on opening, because a flag left over from the last way out would make BeginLeaving
  // refuse the buttons.
  leaving = false;
  wired.clear();
  Wire(closeButton, &PauseScreenController::Resume, negativeButtonSound);
  Wire(resumeButton, &PauseScreenController::Resume, universalButtonSound);
  Wire(restartButton, &PauseScreenController::OnRestartClicked, universalButtonSound);
  Wire(settingsButton, &PauseScreenController::OnSettingsClicked, universalButtonSound);
  Wire(exitButton, &PauseScreenController::OnExitClicked, negativeButtonSound);
  openedAt = GameTime::UnscaledTime();
  if (CragController* hub = CragController::Instance()) {
    // The run was not failed: the cause reported is that of the previous failed run.
    listeners += hub->OnGameEnd.Subscribe([] { ReportRunClose(RunCloseEvent::StageQuit, "PAUSE QUIT"); }, Key());
    listeners += hub->OnGameRestart.Subscribe(
        [] { ReportRunClose(RunCloseEvent::StageRestart, "PAUSE RESTART"); }, Key());
  }
  if (AudioSliderSetting* music = _musicMixer.get()) music->MuteMixer();
  if (AudioSliderSetting* sfx = _sfxMixer.get()) sfx->MuteMixer();
}

void PauseScreenController::OnDisable() {
  for (const Wired& w : wired) {
    if (engine::Button* b = w.button.get()) {
      b->onClick.RemoveListener(w.action);
      b->onClick.RemoveListener(w.sound);
    }
  }
  wired.clear();
  // The subtraction is done in double, so rounding happens once, to hundredths: opened at 12.5 and
  // closed at 17.875 gives 5.375, reported as 5.38.
  const float timeSpent = HundredthsHalfEven(static_cast<double>(GameTime::UnscaledTime()) - openedAt);
  if (AnalyticsLogger* logger = AnalyticsLogger::Instance()) {
    const PlayerStats* stats = PlayerStats::Instance();
    logger->StagePause(stats ? static_cast<float>(stats->DistanceTravelled()) : 0.f, timeSpent);
  }
  listeners.Clear();
  // Unmuted also without a hub: a menu torn down with the scene must not leave the game silent.
  if (AudioSliderSetting* music = _musicMixer.get()) music->UnmuteMixer();
  if (AudioSliderSetting* sfx = _sfxMixer.get()) sfx->UnmuteMixer();
}

// The first caller gets true and later ones get false until OnEnable clears the flag. Without
// this, a second tap during the delay could start another routine and end or restart the run
// twice.
bool PauseScreenController::BeginLeaving() {
  if (leaving) return false;
  leaving = true;
  return true;
}

void PauseScreenController::Resume() {
  if (BeginLeaving()) CloseAndResume();
}

void PauseScreenController::CloseAndResume() {
  if (ScreenManager* screens = ScreenManager::Instance()) screens->UnloadScreen(pauseScreen.get(), false);
  if (CragController* hub = CragController::Instance()) hub->ResumeGame();
}

void PauseScreenController::OnRestartClicked() {
  if (!BeginLeaving()) return;
  if (ScreenManager* screens = ScreenManager::Instance(); screens && inGameLoadingScreen) {
    screens->LoadScreen(inGameLoadingScreen.get(), true, true, RestartCurtainSeconds);
  }
  // The routine starts even when no curtain could be loaded, so the restart does not depend on the
  // loading screen being set.
  StartRoutine(LeaveAfterDelay(RestartDelaySeconds, true));
}

void PauseScreenController::OnExitClicked() {
  if (!BeginLeaving()) return;
  if (ScreenManager* screens = ScreenManager::Instance(); screens && inGameLoadingScreen) {
    screens->LoadScreen(inGameLoadingScreen.get(), true, true, ExitCurtainSeconds);
  }
  StartRoutine(LeaveAfterDelay(ExitDelaySeconds, false));
}

void PauseScreenController::OnSettingsClicked() {
  if (!BeginLeaving()) return;
  ScreenManager* screens = ScreenManager::Instance();
  if (!screens) return;
  screens->UnloadScreen(pauseScreen.get(), false);
  if (settingsScreen) {
    screens->LoadScreen(settingsScreen.get(), true, false, 0.f);
  } else if (CragController* hub = CragController::Instance()) {
    hub->ResumeGame();  // no settings screen to close later and resume the run
  }
}

engine::Routine PauseScreenController::LeaveAfterDelay(float seconds, bool restart) {
  // Real time is used because the run stays paused during the wait; a wait on game time could
  // stall.
  co_await engine::WaitForSecondsRealtime{seconds};
  if (CragController* hub = CragController::Instance()) {
    if (restart) {
      hub->RestartGame();
    } else {
      hub->EndGame();
    }
  }
  // Closing comes after the hub call: unloading first could run OnDisable and clear the listeners
  // before the hub's event reaches them, and the closing report would be lost.
  CloseAndResume();
}

}  // namespace crag
