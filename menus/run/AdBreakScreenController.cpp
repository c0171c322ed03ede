/*
 * Runs a countdown in Update and then hands over to the interstitial: OnScreenClosed, unloading
 * the screen, the ad request, and finally OnAdFinished through FinishAd. The adResult subscription
 * carries the last step, and OnDisable leaves it alone so that the result is still heard.
 */
#include "menus/run/AdBreakScreenController.h"

#include "engine/core/GameObject.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/ScreenManager.h"
#include "game/flow/GameTime.h"
#include "services/ads/CragAdController.h"

namespace crag {

void AdBreakScreenController::OnEnable() {
  debugOptions.Register();
  adBreakScreen = GetComponent<NorvaneScreen>();
  // The debug option replaces whatever breakLength held before, at each enabling.
  breakLength = debugOptions.CommercialAdBreakTime();
  elapsedTime = 0.f;
  breakFinished = false;
}

void AdBreakScreenController::OnDisable() { debugOptions.Unregister(); }

void AdBreakScreenController::Update() {
  elapsedTime += GameTime::UnscaledDeltaTime();
  // With a length of 1 and frames of 0.4 s the sum goes 0.4, 0.8, 1.2, so the break ends on the
  // third frame. breakFinished then keeps later frames from ending it again.
  if (breakFinished || elapsedTime < breakLength) return;
  elapsedTime = 0.f;
  breakFinished = true;
  FinishAdBreak();
}

void AdBreakScreenController::FinishAdBreak() {
  OnScreenClosed.Invoke();
  if (ScreenManager* screens = ScreenManager::Instance(); screens && adBreakScreen) {
    screens->UnloadScreen(adBreakScreen.get(), false);
  }
  CragAdController* ads = CragAdController::Instance();
  if (!ads || !ads->IsInterstitialAvailable()) {
    if (ads) ads->ShowInterstitialAd(true);  // lets the ad side report the failure and load the next one
    FinishAd();
    return;
  }
  ads->ShowInterstitialAd(true);
  waitingForAd = true;
  // After the request: a show request drops the listeners added before it.
  adResult = ads->OnInterstitialAdResultChanged.Subscribe([this](AdResult result) {
    // Other results leave the subscription in place, and the wait goes on.
    if (result == AdResult::Rewarded || result == AdResult::Skipped || result == AdResult::FailedToShow ||
        result == AdResult::FailedToLoad) {
      FinishAd();
    }
  }, Key());
}

void AdBreakScreenController::FinishAd() {
  // Dropped before the event is raised, so a further result cannot raise OnAdFinished twice.
  adResult.reset();
  waitingForAd = false;
  OnAdFinished.Invoke();
}

}  // namespace crag
