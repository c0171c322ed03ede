#pragma once
// The run's screens as code-made templates, in the game's look: dark translucent rounded panels over the world,
// white bold text with an outline, coins gold, screens that pop in with a small overshoot.
//
//   InGameScreen             sort order 0: the pause button over the run HUD
//   FailScreen               sort order 2: why the run ended, its numbers, the booster panel, continue/restart
//   PauseScreen              sort order 3: resume, restart, settings, exit (and a close button)
//   DoubleBonusRewardScreen  sort order 4: the double-coins offer (watch / no thanks)
//   AdBreakScreen            sort order 5: "Ad break" before an interstitial
//
// Buttons carry names scripted input can press: "PauseButton", "ContinueButton", "RestartButton",
// "ResumeButton", "PauseCloseButton", "PauseRestartButton", "PauseSettingsButton", "ExitButton",
// "WatchAdButton", "NoThanksButton".

#include <string_view>

namespace crag {

class NorvaneScreen;

struct RunScreens {
  static constexpr std::string_view InGame = "InGameScreen";
  static constexpr std::string_view Fail = "FailScreen";
  static constexpr std::string_view Pause = "PauseScreen";
  static constexpr std::string_view DoubleBonusReward = "DoubleBonusRewardScreen";
  static constexpr std::string_view AdBreak = "AdBreakScreen";

  // Registers the templates (and the loading curtain they lead through) once; later calls do nothing.
  static void Register();
  [[nodiscard]] static NorvaneScreen* Template(std::string_view name);
};

}  // namespace crag
