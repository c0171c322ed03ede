#pragma once
// The garage main menu between runs: a row of tab buttons (each opening one tab screen), the settings, store and
// daily-reward buttons, and the play button. Each time it shows it plays the garage music, hands first-time
// players their starting coins and diamonds once, unlocks tabs whose play count has come (with the unlock
// notice), lands on a tab, starts the tutorial run by itself when the tutorial skips the garage, and asks for an
// in-app review at the configured session counts. Play covers the screen with the loading curtain, closes the
// garage and starts the run; further taps start nothing.
//
// A screen that is absent (not built into this game yet) leaves its button non-interactable; its tab is never
// opened.

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace crag {

class NorvaneScreen;
class SoundPlayerSO;
class TutorialConfigSO;

class GarageScreenController : public engine::Behaviour {
 public:
  static constexpr int VehicleTabIndex = 1;
  static constexpr int UpgradeTabIndex = 2;
  static constexpr int BoosterTabIndex = 3;
  static constexpr int StartingCoins = 20000;
  static constexpr int StartingDiamonds = 50;
  static constexpr int OpenTabFrames = 24;
  static constexpr float MusicFadeSeconds = 1.f;
  static constexpr float UnlockNoticeDelaySeconds = 0.3f;
  static constexpr float TutorialStartDelaySeconds = 0.1f;
  static constexpr float CurtainSeconds = 1.3f;
  static constexpr float LeaveDelaySeconds = 0.3f;
  static constexpr std::string_view BackToNormal = "BackToNormal";
  static constexpr std::string_view SessionPlayCountKey = "session_play_count";
  static constexpr std::string_view DailyRewardStartSessionKey = "Daily_Reward_Start_Session";
  static constexpr std::string_view BoosterUnlockProgressKey = "Booster_Unlock_Progress";
  static constexpr std::string_view UpgradeUnlockProgressKey = "Upgrade_Unlock_Progress";
  static constexpr std::string_view BoosterGiftPlayCountsKey = "Booster_Gift_Play_Counts";
  static constexpr std::string_view ShowRateUsSessionsKey = "Show_Rate_Us_Sessions";
  static constexpr std::string_view NoReviewSessionsWarning =
      "<size=18><color=yellow>Review Sessions could not be retrieved. Review not called!</color></size>";
  static constexpr std::string_view LaunchingReview = "Launching review";

  // The held garage, else the first one in the loaded scenes (then held); null when there is none.
  [[nodiscard]] static GarageScreenController* Instance();

  void LoadChosenScreen(int index);
  void StartGame();
  void UnloadGarageScreen();
  void UnloadCurrentScreen();
  void OnTabClicked(int index);
  void OpenSettingsScreen();
  void OpenInAppPurchaseScreen();
  void OpenDailyRewardScreen();
  void OnPlayClicked();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  [[nodiscard]] int CurrentTabIndex() const { return currentTabIndex; }
  [[nodiscard]] bool TutorialStartRequested() const { return tutorialStartRequested; }
  [[nodiscard]] const std::vector<engine::Ref<engine::Animator>>& TabButtonAnimators() const {
    return tabButtonAnimators;
  }

  // Designer data.
  engine::Ref<NorvaneScreen> inGameLoadingScreen;
  engine::Ref<NorvaneScreen> unlockedBoosterScreen;
  engine::Ref<NorvaneScreen> settingsScreen;
  engine::Ref<NorvaneScreen> inAppPurchaseScreen;
  engine::Ref<NorvaneScreen> dailyRewardScreen;
  engine::Ref<engine::Button> settingsButton, inAppPurchaseButton, dailyRewardButton;
  std::vector<engine::Ref<engine::Button>> buttons;  // buttons[i] opens screens[i]
  std::vector<engine::Ref<NorvaneScreen>> screens;
  engine::Ref<engine::Button> playButton;
  engine::Ref<SoundPlayerSO> universalButtonSound;
  engine::Ref<SoundPlayerSO> tabsClickSound;
  engine::Ref<SoundPlayerSO> garageScreenMusic;
  engine::Ref<SoundPlayerSO> ambienceSoundPlayer;
  engine::Ref<engine::Image> garageShadow;
  engine::Ref<TutorialConfigSO> tutorialConfig;

 private:
  void AddMenuButtonListeners();
  void RefreshDailyRewardButton();
  void GiveStartingResources();
  void SetUpTabs();
  void UnlockTabIfDue(std::string_view name);
  void OpenLandingTab();
  void StartTutorialIfDue();
  void RequestReviewIfDue();
  [[nodiscard]] bool HasTab(int index) const;
  static void OpenScreen(NorvaneScreen* screen);
  engine::Routine OpenTabAfterFrames(int lastIndex);
  engine::Routine StartGameRoutine();
  engine::Routine StartGameAfterDelay();

  static inline engine::Ref<GarageScreenController> instance;
  std::vector<engine::Ref<engine::Animator>> tabButtonAnimators;
  int currentTabIndex = -1;
  bool tutorialStartRequested = false;
  bool startingRun = false;  // this showing has started its run
  std::vector<engine::ListenerId> tabListeners;  // by tab index; 0 where none was added
  engine::ListenerId settingsListener = 0, inAppPurchaseListener = 0, dailyRewardListener = 0, playListener = 0;
  engine::RoutineHandle openTabRoutine;
};

}  // namespace crag
