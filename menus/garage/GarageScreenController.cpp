/*
 * Ties the garage menu's state to its showing: OnEnable builds the listeners, unlocks and landing
 * tab, and OnDisable takes the open tab and the listeners down again. One index addresses a tab in
 * screens, buttons, tabButtonAnimators and tabListeners, and currentTabIndex names the open one,
 * with -1 for none. Tab taps and the landing both go through LoadChosenScreen. The play button and
 * the tutorial both end in StartGame, which leaves the closing and the start to a routine, run by
 * the hub when there is one.
 */
#include "menus/garage/GarageScreenController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/FindCached.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioController.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/resources/NorvaneResourceManager.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/flow/CragController.h"
#include "game/levels/GameProgressController.h"
#include "game/levels/TutorialConfigSO.h"
#include "menus/garage/GarageObjectHelper.h"
#include "services/quality/CustomQualityController.h"
#include "services/review/NorvaneReviewManager.h"

namespace crag {
namespace {

// A tab screen unlocks when the remote count of runs has been played; -1 (remote values not active) means 2.
constexpr int InactiveBoosterUnlockProgress = 2;

int PlayCount() { return SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0); }

void PlaySfx(const engine::Ref<SoundPlayerSO>& sound) {
  if (AudioController* audio = AudioController::Instance(); audio && sound) audio->PlaySfx(sound.get());
}

// The unlock state of a tab's screen; screens the progress table does not list are always unlocked.
int ProgressOf(std::string_view name) {
  const GameProgressController* progress = GameProgressController::Instance();
  return progress ? progress->GetProgress(name) : GameProgressController::UndeclaredProgress;
}

// The flag is true for a tab button at rest and false for the chosen one; null entries, from tabs
// without a button or animator, are skipped.
void SetAnimatorBool(const engine::Ref<engine::Animator>& animator, bool value) {
  if (engine::Animator* a = animator.get()) a->SetBool(GarageScreenController::BackToNormal, value);
}

}  // namespace

GarageScreenController* GarageScreenController::Instance() { return engine::FindCached(instance); }

void GarageScreenController::Awake() { instance = this; }

// The order matters: startingRun is cleared before anything can call StartGame, and SetUpTabs
// builds the animator list that LoadChosenScreen uses. The vehicle tab opens at once and stays up
// while OpenLandingTab waits its frames.
void GarageScreenController::OnEnable() {
  startingRun = false;
  if (CustomQualityController* quality = CustomQualityController::Instance()) quality->DisableDirectionalLight();
  if (AudioController* audio = AudioController::Instance()) {
    if (garageScreenMusic) audio->PlayMusic(garageScreenMusic.get(), MusicFadeSeconds);
  }
  if (SoundPlayerSO* ambience = ambienceSoundPlayer.get()) ambience->Stop();
  AddMenuButtonListeners();
  RefreshDailyRewardButton();
  GiveStartingResources();
  SetUpTabs();
  LoadChosenScreen(VehicleTabIndex);
  OpenLandingTab();
  if (engine::Button* play = playButton.get()) playListener = play->onClick.AddListener([this] { OnPlayClicked(); });
  StartTutorialIfDue();
  RequestReviewIfDue();
}

void GarageScreenController::OnDisable() {
  // However the garage was taken away (a run started from elsewhere), its open tab goes with it.
  if (ScreenManager* manager = ScreenManager::Instance(); manager && HasTab(currentTabIndex)) {
    manager->UnloadScreen(screens[static_cast<std::size_t>(currentTabIndex)].get(), false);
  }
  for (std::size_t i = 0; i < tabListeners.size() && i < buttons.size(); ++i) {
    if (engine::Button* b = buttons[i].get(); b && tabListeners[i] != 0) b->onClick.RemoveListener(tabListeners[i]);
  }
  tabListeners.clear();
  // Clearing the id makes a second removal do nothing, which matters for the play button:
  // StartGame may already have removed its listener and left 0 here.
  auto remove = [](const engine::Ref<engine::Button>& button, engine::ListenerId& id) {
    if (engine::Button* b = button.get(); b && id != 0) b->onClick.RemoveListener(id);
    id = 0;
  };
  remove(settingsButton, settingsListener);
  remove(inAppPurchaseButton, inAppPurchaseListener);
  remove(dailyRewardButton, dailyRewardListener);
  remove(playButton, playListener);
}

void GarageScreenController::AddMenuButtonListeners() {
  // A button whose screen is absent stays on show but cannot be pressed.
  auto add = [this](const engine::Ref<engine::Button>& button, const engine::Ref<NorvaneScreen>& screen,
                    engine::ListenerId& id, void (GarageScreenController::*open)()) {
    engine::Button* b = button.get();
    if (!b) return;
    b->SetInteractable(screen != nullptr);
    if (screen) id = b->onClick.AddListener([this, open] { (this->*open)(); });
  };
  add(settingsButton, settingsScreen, settingsListener, &GarageScreenController::OpenSettingsScreen);
  add(inAppPurchaseButton, inAppPurchaseScreen, inAppPurchaseListener, &GarageScreenController::OpenInAppPurchaseScreen);
  add(dailyRewardButton, dailyRewardScreen, dailyRewardListener, &GarageScreenController::OpenDailyRewardScreen);
}

void GarageScreenController::RefreshDailyRewardButton() {
  if (engine::Button* b = dailyRewardButton.get()) {
    b->gameObject()->SetActive(PlayCount() >= RemoteConfigController::GetInt(DailyRewardStartSessionKey));
  }
}

void GarageScreenController::GiveStartingResources() {
  if (SaveLoadController::GetBool(CustomSaveParameters::DefaultResourceGiven, false)) return;
  NorvaneResourceManager* resources = NorvaneResourceManager::Instance();
  if (!resources) return;  // nothing to give them to yet: the next showing tries again
  resources->SaveResource(ResourceType::Coin, StartingCoins);
  resources->SaveResource(ResourceType::Diamond, StartingDiamonds);
  // Stored last, so the flag is not set until both amounts have been handed over; from then on the
  // first line returns early.
  SaveLoadController::SetBool(CustomSaveParameters::DefaultResourceGiven, true);
}

// Each screen adds exactly one animator entry, null where there is none, so that
// tabButtonAnimators[i] keeps matching screens[i]. assign() drops the old ids without removing
// their listeners, which OnDisable has to have done before.
void GarageScreenController::SetUpTabs() {
  tabButtonAnimators.clear();
  tabListeners.assign(screens.size(), 0);
  for (std::size_t i = 0; i < screens.size(); ++i) {
    engine::Button* button = i < buttons.size() ? buttons[i].get() : nullptr;
    tabButtonAnimators.emplace_back(button ? button->GetComponent<engine::Animator>() : nullptr);
    NorvaneScreen* screen = screens[i].get();
    if (!screen) {
      if (button) button->SetInteractable(false);
      continue;
    }
    // The progress is read after the unlock attempt, so a tab that falls due now can be pressed in
    // this same showing.
    UnlockTabIfDue(screen->Name());
    const bool unlocked = ProgressOf(screen->Name()) == 1;
    if (!button) continue;
    if (unlocked) {
      const int index = static_cast<int>(i);
      tabListeners[i] = button->onClick.AddListener([this, index] { OnTabClicked(index); });
    }
    button->SetInteractable(unlocked);
  }
}

// Tabs already above 0 return at once, so the stored 1 also keeps the notice from coming back at
// the next showing. When the remote value is -1 the limit becomes 2: a play count of 1 leaves the
// tab locked, 2 unlocks it.
void GarageScreenController::UnlockTabIfDue(std::string_view name) {
  if (ProgressOf(name) > 0) return;
  int limit = RemoteConfigController::GetInt(BoosterUnlockProgressKey);
  if (limit == -1) limit = InactiveBoosterUnlockProgress;
  if (PlayCount() < limit) return;
  if (GameProgressController* progress = GameProgressController::Instance()) progress->UpdateProgress(name, 1);
  if (ScreenManager* manager = ScreenManager::Instance(); manager && unlockedBoosterScreen) {
    manager->LoadScreenWithDelay(unlockedBoosterScreen.get(), UnlockNoticeDelaySeconds, true);
  }
}

// A listed gift count wins over the upgrade tab and must match exactly, while the upgrade limit
// holds from its value upwards. With gift counts 3 and 6 and an upgrade limit of 2, play count 3
// lands on the booster tab, 4 on the upgrade tab and 1 on the vehicle tab. A missing list counts
// as empty.
void GarageScreenController::OpenLandingTab() {
  const std::vector<int> giftCounts = RemoteConfigController::GetIntArray(BoosterGiftPlayCountsKey).value_or(std::vector<int>{});
  int landing = VehicleTabIndex;
  if (std::ranges::find(giftCounts, PlayCount()) != giftCounts.end()) {
    landing = BoosterTabIndex;
  } else if (PlayCount() >= RemoteConfigController::GetInt(UpgradeUnlockProgressKey)) {
    landing = UpgradeTabIndex;
  }
  // A landing still waiting from before is dropped, so at most one is pending, and the handle lets
  // UnloadGarageScreen cancel it.
  StopRoutine(openTabRoutine);
  openTabRoutine = StartRoutine(OpenTabAfterFrames(landing));
  if (landing < static_cast<int>(buttons.size())) {
    if (engine::Button* b = buttons[static_cast<std::size_t>(landing)].get()) b->Select();
  }
}

engine::Routine GarageScreenController::OpenTabAfterFrames(int lastIndex) {
  for (int frame = 0; frame < OpenTabFrames; ++frame) co_await engine::WaitForEndOfFrame{};
  LoadChosenScreen(lastIndex);
}

void GarageScreenController::StartTutorialIfDue() {
  if (tutorialStartRequested) return;
  // Without a stored flag, any earlier run counts as a finished tutorial, so a player with a play
  // count of 1 is not sent into it.
  const bool finished = SaveLoadController::GetBool(CustomSaveParameters::TutorialFinished, PlayCount() != 0);
  const TutorialConfigSO* config = tutorialConfig.get();
  if (finished || !config || !config->EnableTutorialLevel() || !config->SkipGarageScreen()) return;
  // OnEnable does not clear this flag, so the automatic start is requested at most once in the
  // lifetime of this object.
  tutorialStartRequested = true;
  StartRoutine(StartGameAfterDelay());
}

engine::Routine GarageScreenController::StartGameAfterDelay() {
  co_await engine::WaitForSeconds{TutorialStartDelaySeconds};
  // Going through StartGame keeps the one-run rule: if the player pressed play during the delay,
  // this call finds startingRun set and returns.
  StartGame();
}

void GarageScreenController::RequestReviewIfDue() {
  const std::vector<int> sessions = RemoteConfigController::GetIntArray(ShowRateUsSessionsKey).value_or(std::vector<int>{});
  if (sessions.empty()) {
    engine::Log::Warning(NoReviewSessionsWarning);
    return;
  }
  // The coming session is compared, one above the stored count: a stored 4 matches a listed 5. The
  // count is only read here.
  const int next = SaveLoadController::GetInt(SessionPlayCountKey, 0) + 1;
  for (int session : sessions) {
    if (session != next) continue;
    engine::Log::Info(LaunchingReview);
    // The flow is launched as soon as its request has been answered: a request alone shows the player nothing.
    if (NorvaneReviewManager* review = NorvaneReviewManager::Instance()) review->RequestAndLaunchInAppReview();
  }
}

// False for the -1 of no open tab and for empty entries, so callers may cast the index and use the
// screen once it returns true.
bool GarageScreenController::HasTab(int index) const {
  return index >= 0 && index < static_cast<int>(screens.size()) && screens[static_cast<std::size_t>(index)];
}

// The old tab is closed before the new one is loaded, so asking for the tab that is already open
// reloads it instead of leaving it closed. currentTabIndex changes last because the unload needs
// the old value. Without a ScreenManager the highlight, showroom target and index still change.
void GarageScreenController::LoadChosenScreen(int index) {
  if (!HasTab(index)) return;  // an absent screen is never opened; the open tab stays
  ScreenManager* manager = ScreenManager::Instance();
  if (currentTabIndex != -1) {
    // Every tab button goes back to rest first and the chosen one is marked below; in the other
    // order this reset would undo the mark.
    for (const engine::Ref<engine::Animator>& animator : tabButtonAnimators) SetAnimatorBool(animator, true);
    if (manager && HasTab(currentTabIndex)) {
      manager->UnloadScreen(screens[static_cast<std::size_t>(currentTabIndex)].get(), false);
    }
  }
  if (GarageObjectHelper* showroom = GarageObjectHelper::Instance()) {
    if (index == VehicleTabIndex) {
      showroom->SetGarageTarget();
    } else {
      showroom->SetUpgradeTarget();
    }
  }
  const auto slot = static_cast<std::size_t>(index);
  if (slot < tabButtonAnimators.size()) SetAnimatorBool(tabButtonAnimators[slot], false);
  if (manager) manager->LoadScreen(screens[slot].get(), true, false, 0.f);
  if (engine::Image* shadow = garageShadow.get()) shadow->SetEnabled(index == VehicleTabIndex);
  if (slot < buttons.size()) {
    if (engine::Button* b = buttons[slot].get()) b->Select();
  }
  currentTabIndex = index;
}

void GarageScreenController::OnTabClicked(int index) {
  PlaySfx(tabsClickSound);
  LoadChosenScreen(index);
}

void GarageScreenController::OpenScreen(NorvaneScreen* screen) {
  ScreenManager* manager = ScreenManager::Instance();
  if (screen && manager) manager->LoadScreen(screen, true, false, 0.f);
}

void GarageScreenController::OpenSettingsScreen() {
  PlaySfx(universalButtonSound);
  OpenScreen(settingsScreen.get());
}

void GarageScreenController::OpenInAppPurchaseScreen() {
  PlaySfx(universalButtonSound);
  OpenScreen(inAppPurchaseScreen.get());
}

void GarageScreenController::OpenDailyRewardScreen() {
  PlaySfx(universalButtonSound);
  OpenScreen(dailyRewardScreen.get());
}

void GarageScreenController::OnPlayClicked() {
  PlaySfx(universalButtonSound);
  StartGame();
}

void GarageScreenController::StartGame() {
  // One run per showing: the play button's listener goes first, and a second call finds the run on its way.
  if (engine::Button* play = playButton.get(); play && playListener != 0) play->onClick.RemoveListener(playListener);
  playListener = 0;
  if (startingRun) return;
  startingRun = true;
  // The curtain is asked for before the routine begins its wait, which gives it LeaveDelaySeconds
  // of lead before the garage is taken away.
  if (ScreenManager* manager = ScreenManager::Instance(); manager && inGameLoadingScreen) {
    manager->LoadScreen(inGameLoadingScreen.get(), true, true, CurtainSeconds);
  }
  // On the hub, which outlives the garage: hiding the garage on the way must not cancel the run's start.
  if (CragController* hub = CragController::Instance()) {
    hub->StartRoutine(StartGameRoutine());
  } else {
    StartRoutine(StartGameRoutine());
  }
}

engine::Routine GarageScreenController::StartGameRoutine() {
  // On the hub this routine can outlast the garage, so after the wait the garage is reached
  // through the Ref and not through this.
  engine::Ref<GarageScreenController> self = this;
  co_await engine::WaitForSecondsRealtime{LeaveDelaySeconds};
  if (GarageScreenController* garage = self.get()) garage->UnloadGarageScreen();
  // Outside the check above, so the run starts even when the garage is already gone.
  if (CragController* hub = CragController::Instance()) hub->StartGame();
}

void GarageScreenController::UnloadGarageScreen() {
  StopRoutine(openTabRoutine);  // a landing tab still to come would open over the run
  ScreenManager* manager = ScreenManager::Instance();
  if (!manager) return;
  if (HasTab(currentTabIndex)) manager->UnloadScreen(screens[static_cast<std::size_t>(currentTabIndex)].get(), false);
  if (NorvaneScreen* own = GetComponent<NorvaneScreen>()) manager->UnloadScreen(own, false);
}

// Setting the index to -1 makes the next LoadChosenScreen act like the first one, so it does not
// unload this screen a second time.
void GarageScreenController::UnloadCurrentScreen() {
  if (!HasTab(currentTabIndex)) return;
  NorvaneScreen* screen = screens[static_cast<std::size_t>(currentTabIndex)].get();
  engine::Log::Info("I HAVE UNLOADED " + screen->Name() + " SCREEN");
  if (ScreenManager* manager = ScreenManager::Instance()) manager->UnloadScreen(screen, false);
  currentTabIndex = -1;
}

}  // namespace crag
