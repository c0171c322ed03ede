#pragma once
// The pause menu over a running run: resume (also behind the close button), restart, settings and exit to the
// garage. The run is paused and the music and effects are muted while it is open; closing it reports how long it
// was open (stagePause), and leaving the run from it reports how the run ended (stageQuit or stageRestart).
//
// Leaving goes through the loading curtain and keeps the run paused until the hub has ended or restarted it, so
// nothing in the run (an empty tank, a driver hit) can fail it on the way out and bring the fail screen up over
// the garage. One tap acts; taps during the way out do nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/screens/NorvaneScreen.h"
#include "engine/event/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioSliderSetting.h"
#include "framework/sound/SoundPlayerSO.h"

namespace crag {


class PauseScreenController : public engine::Behaviour {
 public:
  static constexpr float RestartDelaySeconds = 0.4f;
  static constexpr float ExitDelaySeconds = 0.6f;
  static constexpr float RestartCurtainSeconds = 1.3f;
  static constexpr float ExitCurtainSeconds = 0.8f;

  // ---- designer data ----
  engine::Ref<NorvaneScreen> inGameLoadingScreen;
  engine::Ref<engine::Button> closeButton, resumeButton, restartButton, settingsButton, exitButton;
  engine::Ref<SoundPlayerSO> universalButtonSound, negativeButtonSound;
  engine::Ref<NorvaneScreen> settingsScreen;
  engine::Ref<AudioSliderSetting> _musicMixer, _sfxMixer;

  void Resume();
  void OnRestartClicked();
  void OnSettingsClicked();
  void OnExitClicked();

  [[nodiscard]] float OpenedAt() const { return openedAt; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Wired {
    engine::Ref<engine::Button> button;
    engine::ListenerId action = 0;
    engine::ListenerId sound = 0;
  };
  void Wire(const engine::Ref<engine::Button>& button, void (PauseScreenController::*action)(),
            const engine::Ref<SoundPlayerSO>& sound);
  bool BeginLeaving();
  void CloseAndResume();
  engine::Routine LeaveAfterDelay(float seconds, bool restart);

  engine::Ref<NorvaneScreen> pauseScreen;
  std::vector<Wired> wired;
  engine::SubscriptionSet listeners;
  float openedAt = 0.f;
  bool leaving = false;
};

}  // namespace crag
