/*
 * Two paths close the offer: an ad result through CloseAfterResult, or the player through
 * CloseButton. Both set closed before raising OnScreenClosed, so whichever comes first wins and a
 * call made from a listener returns at once. OnEnable resets that state for the next showing.
 */
#include "menus/run/DoubleBonusRewardScreenController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/BonusController.h"
#include "menus/run/RunScreenTexts.h"
#include "services/ads/CragAdController.h"

namespace crag {
namespace {

// Without a BonusController the run counts as having no coins.
int RunCoins() {
  const BonusController* bonus = BonusController::Instance();
  return bonus ? bonus->Coin() : 0;
}

}  // namespace

void DoubleBonusRewardScreenController::OnEnable() {
  closed = false;
  // Cleared so that a listener asking OpenedAdBreak after this showing does not get the break of
  // an earlier one.
  openedAdBreak = nullptr;
  if (!doubleBonusRewardScreen) doubleBonusRewardScreen = GetComponent<NorvaneScreen>();
  // DoubleReward passes the same limit and coins through the same function when it credits them,
  // so the amount shown and the amount granted agree.
  const int amount = RewardedCoinAmount(RemoteConfigController::GetInt(MaxRewardedCoinLimitKey), RunCoins());
  if (engine::Text* text = bonusCoinsText.get()) text->SetText(GroupedInt(amount));
}

void DoubleBonusRewardScreenController::WatchAdButton() {
  CragAdController* ads = CragAdController::Instance();
  if (closed || !ads) return;
  ads->ShowRewarded(true);
  // After the request, which drops every listener added before it; a second tap leaves one listener.
  resultListener = ads->OnRewardedAdResultChanged.Subscribe([this](AdResult r) { OnRewardedAdResult(r); }, Key());
}

void DoubleBonusRewardScreenController::OnRewardedAdResult(AdResult result) {
  if (closed) return;  // a result after the close belongs to no offer on screen
  switch (result) {
    case AdResult::FailedToLoad:
    case AdResult::FailedToShow:
    case AdResult::Skipped:
      CloseAfterResult();
      return;
    case AdResult::Rewarded:
      // Raised before the close, so the coins are credited before the loader hears OnScreenClosed
      // and gives its buttons back. The amount is the run's full coins, not the capped figure on
      // the label.
      OnRewardGranted.Invoke(RunCoins());
      CloseAfterResult();
      return;
    default:
      // The offer stays open and keeps its listener, so a later result can still close it.
      engine::Log::Info("{}", UnexpectedResultMessage);
      return;
  }
}

void DoubleBonusRewardScreenController::CloseAfterResult() {
  if (closed) return;
  closed = true;
  OnScreenClosed.Invoke();
  if (ScreenManager* screens = ScreenManager::Instance()) screens->UnloadScreen(doubleBonusRewardScreen.get(), false);
  resultListener.reset();
}

void DoubleBonusRewardScreenController::CloseButton() {
  if (closed) return;
  closed = true;
  // Dropped before the ad break is loaded, so a rewarded result that comes late no longer reaches
  // this screen.
  resultListener.reset();
  ScreenManager* screens = ScreenManager::Instance();
  if (showAdBreakScreen && screens && adBreakScreen) {
    adBreakScreen = screens->LoadScreen(adBreakScreen.get(), true, false, 0.f);
    openedAdBreak = adBreakScreen;
  }
  // Raised once the ad break (if any) is known, so the loader can wait for its ad.
  OnScreenClosed.Invoke();
  if (screens) screens->UnloadScreen(doubleBonusRewardScreen.get(), false);
}

}  // namespace crag
