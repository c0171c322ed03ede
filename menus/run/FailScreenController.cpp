/*
 * Drives the end of a run: OnEnable wires the buttons and decides on an offer or ad break,
 * OnShowComplete pauses the game and fills in the numbers, and Leave resumes it and goes on to the
 * garage or a new run. The buttons are held back while an offer or ad is pending, and each load
 * that fails gives them back at once. closedListener holds the one event being waited for, and
 * leaving blocks whatever comes after the first tap.
 */
#include "menus/run/FailScreenController.h"

#include "engine/core/GameObject.h"
#include "engine/app/RunReport.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "framework/audio/AudioController.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/saveload/CustomSaveParameters.h"
#include "framework/saveload/SaveLoadController.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/NorvaneScreenTweenAnimation.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/BonusController.h"
#include "game/flow/CragController.h"
#include "game/flow/PlayerStats.h"
#include "menus/run/AdBreakScreenController.h"
#include "menus/run/DoubleBonusRewardScreenController.h"
#include "menus/run/RunCloseReport.h"
#include "menus/run/RunScreenTexts.h"
#include "services/ads/CragAdController.h"

namespace crag {
namespace {

// Together with Key() this names the intro handler; OnDisable must pass the same pair to remove
// it.
constexpr int introSlot = 1;

int PlayCount() { return SaveLoadController::GetInt(CustomSaveParameters::PlayCount, 0); }

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.get()) t->SetText(std::move(value));
}

}  // namespace

void FailScreenController::Awake() {
  failScreen = GetComponent<NorvaneScreen>();
  screenAnimation = GetComponent<NorvaneScreenTweenAnimation>();
}

void FailScreenController::OnEnable() {
  leaving = false;
  engine::RunReport::Set("coins_doubled", false);
  // The returned handle is kept because OnDisable needs it to remove exactly this listener.
  if (engine::Button* b = continueButton.get()) continueListener = b->onClick.AddListener([this] { OnContinueClicked(); });
  if (engine::Button* b = restartButton.get()) restartListener = b->onClick.AddListener([this] { OnRestart(); });
  if (NorvaneScreenTweenAnimation* animation = screenAnimation.get()) {
    animation->OnIntroAnimationCompleteExtra().Add({Key(), introSlot}, [this] { OnShowComplete(); });
  }
  // This either enables the buttons or disables them until a listener gives them back, so their
  // state is settled before the intro ends.
  DecideEndOfRunAd();
  UpdateRestartButton();
  if (CragController* hub = CragController::Instance()) {
    // The hub raises these after a button has been used, so the report is sent when the run really
    // closes and not at the tap.
    listeners += hub->OnGameEnd.Subscribe([] { ReportRunClose(RunCloseEvent::StageFail, "GARAGE FAIL"); }, Key());
    listeners += hub->OnGameRestart.Subscribe(
        [] { ReportRunClose(RunCloseEvent::StageRestart, "FAIL SCREEN RESTART"); }, Key());
  }
  // A screen without an intro would never pause the run nor show its numbers.
  if (!screenAnimation) OnShowComplete();
}

void FailScreenController::OnDisable() {
  if (engine::Button* b = continueButton.get()) b->onClick.RemoveListener(continueListener);
  if (engine::Button* b = restartButton.get()) b->onClick.RemoveListener(restartListener);
  if (NorvaneScreenTweenAnimation* animation = screenAnimation.get()) {
    animation->OnIntroAnimationCompleteExtra().Remove({Key(), introSlot});
  }
  // An offer or ad that ends after this point no longer touches the buttons of a disabled screen.
  closedListener.reset();
  listeners.Clear();
}

void FailScreenController::EnableButtonInteractables() {
  if (engine::Button* b = continueButton.get()) b->SetInteractable(true);
  if (engine::Button* b = restartButton.get()) b->SetInteractable(true);
}

void FailScreenController::DisableButtonInteractables() {
  if (engine::Button* b = continueButton.get()) b->SetInteractable(false);
  if (engine::Button* b = restartButton.get()) b->SetInteractable(false);
}

void FailScreenController::DecideEndOfRunAd() {
  CragAdController* ads = CragAdController::Instance();
  EndOfRunAdQueries queries;
  // The queries are passed as functions so that each is asked only when the decision reaches it.
  // Without an ad controller the three questions answer false and the request does nothing.
  queries.enoughTimeForInterstitial = [ads] { return ads && ads->IsEnoughTimePassedForInterstitial(); };
  queries.interstitialAvailable = [ads] { return ads && ads->IsInterstitialAvailable(); };
  queries.rewardedAvailable = [ads] { return ads && ads->IsRewardedAvailable(); };
  queries.requestInterstitial = [ads] { if (ads) ads->RequestInterstitialAd(); };
  const BonusController* bonus = BonusController::Instance();
  // The crag:: prefix is needed: inside the class the member of the same name hides the free
  // function.
  lastOutcome = crag::DecideEndOfRunAd(bonus ? bonus->Coin() : 0, PlayCount(),
                                       RemoteConfigController::GetInt(InterstitialStartSessionKey), queries);
  switch (lastOutcome) {
    case EndOfRunOutcome::Offer: LoadOffer(false); break;
    case EndOfRunOutcome::OfferThenAdBreak: LoadOffer(true); break;
    case EndOfRunOutcome::AdBreak: LoadAdBreak(); break;
    case EndOfRunOutcome::Nothing: EnableButtonInteractables(); break;
  }
}

void FailScreenController::LoadOffer(bool showAdBreak) {
  ScreenManager* screens = ScreenManager::Instance();
  // Without a screen manager or template nothing could ever close, so the buttons must come back
  // here or the player would be stuck.
  if (!screens || !doubleBonusRewardScreenTemplate) return EnableButtonInteractables();
  DisableButtonInteractables();
  // The copy is returned now although it is shown only after the delay, which leaves time to set
  // its flag and attach listeners.
  NorvaneScreen* copy = screens->LoadScreenWithDelay(doubleBonusRewardScreenTemplate.get(), OfferDelaySeconds, true);
  auto* offer = copy ? copy->GetComponent<DoubleBonusRewardScreenController>() : nullptr;
  doubleBonusRewardScreen = offer;
  if (!offer) return EnableButtonInteractables();
  offer->showAdBreakScreen = showAdBreak;
  // Heard before the offer can be shown, so the first offer's reward is credited too.
  OnOfferLoaded.Invoke(offer);
  closedListener = offer->OnScreenClosed.Subscribe([this, offer] {
    // OpenedAdBreak is already settled when this runs, since the offer raises the event after
    // loading its break. The offer pointer is valid here because the offer itself is making the
    // call.
    auto* adBreak = offer->OpenedAdBreak() ? offer->OpenedAdBreak()->GetComponent<AdBreakScreenController>() : nullptr;
    if (adBreak) {
      adBreakScreen = adBreak;
      // The buttons stay disabled: the wait passes from the offer to the ad break.
      WaitForAdBreak(adBreak);
    } else {
      closedListener.reset();
      EnableButtonInteractables();
    }
  }, Key());
}

void FailScreenController::LoadAdBreak() {
  ScreenManager* screens = ScreenManager::Instance();
  if (!screens || !adBreakScreenTemplate) return EnableButtonInteractables();
  DisableButtonInteractables();
  NorvaneScreen* copy = screens->LoadScreenWithDelay(adBreakScreenTemplate.get(), AdBreakDelaySeconds, true);
  auto* adBreak = copy ? copy->GetComponent<AdBreakScreenController>() : nullptr;
  adBreakScreen = adBreak;
  if (!adBreak) return EnableButtonInteractables();
  WaitForAdBreak(adBreak);
}

void FailScreenController::WaitForAdBreak(AdBreakScreenController* adBreak) {
  // Not on the break's end but on its ad's close: a tap in between would leave the run under a coming ad.
  closedListener = adBreak->OnAdFinished.Subscribe([this] {
    closedListener.reset();
    EnableButtonInteractables();
  }, Key());
}

void FailScreenController::UpdateRestartButton() {
  const int unlockCount = RemoteConfigController::GetInt(RestartButtonUnlockCountKey);
  // With an unlock count of 3 the button is hidden at 2 finished runs and shown at 3; -1 shows it
  // from the start.
  const bool shown = PlayCount() >= unlockCount || unlockCount == -1;
  if (engine::Button* b = restartButton.get()) {
    b->gameObject()->SetActive(shown);
    engine::Vector3 p = b->transform()->localPosition();
    b->transform()->SetLocalPosition({restartButtonDefaultXPosition, p.y, p.z});
  }
  if (engine::Button* b = continueButton.get()) {
    engine::Vector3 p = b->transform()->localPosition();
    // With the restart button hidden, continue moves to x 0; otherwise it returns to its place
    // beside it.
    b->transform()->SetLocalPosition({shown ? continueButtonDefaultXPosition : 0.f, p.y, p.z});
  }
}

void FailScreenController::OnShowComplete() {
  // The intro can end after a button was tapped. Pausing then would undo the resume in Leave and
  // stop the game during the way out.
  if (leaving) return;
  if (CragController* hub = CragController::Instance()) hub->PauseGame();
  UpdateBoosterUnlockPanel();
  ShowRunStats();
}

void FailScreenController::UpdateBoosterUnlockPanel() {
  const int progress = RemoteConfigController::GetInt(BoosterUnlockProgressKey);
  // With a progress value of 5 the booster is locked at 4 finished runs and unlocked at 5.
  const bool locked = PlayCount() < progress;
  if (engine::GameObject* lock = boosterLockImage.get()) lock->SetActive(locked);
  engine::Image* icon = boosterUnLockImage.get();
  if (icon) icon->gameObject()->SetActive(!locked);
  // While locked, the amount text shows the unlock progress instead of the boosters used, and the
  // icon is left alone.
  if (locked) return SetText(boosterAmountText, BoosterUnlockText(PlayCount(), progress));
  const BonusController* bonus = BonusController::Instance();
  SetText(boosterAmountText, std::to_string(bonus ? bonus->NumBoostersUsed() : 0));
  if (!icon || !bonus) return;
  switch (bonus->GetBoosterType()) {
    case BoosterType::Jump: icon->SetSprite(jumpBoosterImage); break;
    case BoosterType::Nitro: icon->SetSprite(nitroBoosterImage); break;
    case BoosterType::Skip: icon->SetSprite(skipBoosterImage); break;
    default: engine::Log::Info("Booster Type Not Found"); return;
  }
  // Done after the sprite is chosen, because the native size comes from the sprite; an empty
  // sprite has none to give.
  if (icon->sprite()) icon->SetNativeSize();
}

void FailScreenController::ShowRunStats() {
  const CragController* hub = CragController::Instance();
  const PlayerStats* stats = PlayerStats::Instance();
  const BonusController* bonus = BonusController::Instance();
  // Without a hub the cause falls back to DriverDown, and without stats both distances show 0.
  SetText(failCauseText, FailCauseText(hub ? hub->GetFailCause() : FailCause::DriverDown));
  SetText(distanceText, MetresText(stats ? stats->TotalDistanceTravelled() : 0));
  SetText(highScoreText, MetresText(stats ? static_cast<int>(stats->GetThemeStat(0.f)) : 0));
  // Without a BonusController the texts below keep what they showed before.
  if (!bonus) return;
  // DoubleReward later counts this same label up from the run's coins when the offer pays out.
  SetText(coinAmountText, CoinGainText(bonus->Coin()));
  SetText(diamondAmountText, std::to_string(bonus->Diamond()));
  SetText(airTimeAmountText, CountText(bonus->NumAirTime()));
  SetText(frontFlipAmountText, CountText(bonus->NumFrontFlips()));
  SetText(backFlipAmountText, CountText(bonus->NumBackFlips()));
  SetText(neckFlipAmountText, CountText(bonus->NumNeckFlips()));
}

void FailScreenController::OnContinueClicked() { Leave(ContinueCurtainSeconds, false); }

void FailScreenController::OnRestart() { Leave(RestartCurtainSeconds, true); }

void FailScreenController::Leave(float curtainSeconds, bool restart) {
  // Continue and restart share this guard, so two quick taps start one departure, and the first
  // one decides where it leads.
  if (leaving) return;
  leaving = true;
  DisableButtonInteractables();
  if (AudioController* audio = AudioController::Instance(); audio && universalButtonSound) {
    audio->PlaySfx(universalButtonSound.get());
  }
  // Undoes the pause made in OnShowComplete before the loading screen and the hub's next step.
  if (CragController* hub = CragController::Instance()) hub->ResumeGame();
  if (ScreenManager* screens = ScreenManager::Instance(); screens && inGameLoadingScreen) {
    screens->LoadScreen(inGameLoadingScreen.get(), true, true, curtainSeconds);
  }
  StartRoutine(LeaveAfterDelay(restart));
}

engine::Routine FailScreenController::LeaveAfterDelay(bool restart) {
  // Real time, so the delay passes even if the game is paused again in the meantime.
  co_await engine::WaitForSecondsRealtime{LeaveDelaySeconds};
  if (CragController* hub = CragController::Instance()) {
    if (restart) {
      hub->RestartGame();
    } else {
      hub->EndGame();
    }
  }
  // The screen unloads itself only after the hub call, so its OnGameEnd and OnGameRestart
  // listeners are still subscribed when that call begins.
  if (ScreenManager* screens = ScreenManager::Instance()) screens->UnloadScreen(failScreen.get(), false);
}

}  // namespace crag
