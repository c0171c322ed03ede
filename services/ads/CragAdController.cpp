/*
 * Stands between the ad manager's events and the screens. Show requests go out through
 * NorvaneAdManager, and the answers come back as events that OnEnable binds to the Handle methods,
 * which record the result and tell the listeners. The open flags filter repeated reports and
 * decide when the sound is muted and restored. A rewarded close that arrives before its reward is
 * held as pending until the reward, the grace routine, a new show request or a disable settles it
 * through FinishRewardedClose.
 */
#include "services/ads/CragAdController.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "services/ads/NorvaneAdManager.h"
#include "services/network/NetworkController.h"

namespace crag {

// Only the two durations are taken over. Open flags, pending close, saved volume and start-up
// state begin at their defaults, so the copy takes no part in a show the original is tracking.
CragAdController::CragAdController(const CragAdController& other)
    : engine::Behaviour(other),
      ISequenceOrder(other),
      startupTimeoutSeconds(other.startupTimeoutSeconds),
      rewardGraceSeconds(other.rewardGraceSeconds) {}

CragAdController* CragAdController::Instance() {
  if (CragAdController* held = instance.get()) return held;
  if (!engine::World::TryCurrent()) return nullptr;
  // A hit is held, so later calls skip the search; a miss is searched for again on the next call.
  instance = engine::FindObjectOfType<CragAdController>();
  return instance.get();
}

void CragAdController::Awake() {
  // The first controller to wake keeps the place for as long as its reference stays set.
  if (!instance) instance = this;
}

// ---- start-up step ----

void CragAdController::Run() {
  ran = true;
  runAt = engine::Time::unscaledTimeAsDouble();
  NorvaneAdManager::RequestInitialize();
}

bool CragAdController::IsFinished() {
  // Only the time-out is remembered, which also keeps the warning to one line; the network state
  // and the ad state are asked afresh on each call.
  if (!NetworkController::IsOnline() || NorvaneAdManager::IsAdsInitialized() || timedOut) return true;
  // Until Run has been called runAt is 0, and the wait would be measured from the clock's zero.
  // With Run at 12 s and a limit of 5 s, the step gives up at 17 s.
  if (ran && engine::Time::unscaledTimeAsDouble() - runAt >= startupTimeoutSeconds) {
    timedOut = true;
    engine::Log::Warning("Ad network not ready after {} s; starting without ads for now", startupTimeoutSeconds);
    return true;
  }
  return false;
}

// ---- what the screens call ----

void CragAdController::InitializeAdapter() { NorvaneAdManager::RequestInitialize(); }
void CragAdController::RequestInterstitialAd() { NorvaneAdManager::RequestInterstitialLoad(); }
void CragAdController::RequestRewardedInterstitialAd() { NorvaneAdManager::RequestRewardedLoad(); }
bool CragAdController::IsInterstitialAvailable() const { return NorvaneAdManager::IsInterstitialReady(); }
bool CragAdController::IsRewardedAvailable() const { return NorvaneAdManager::IsRewardedReady(); }

bool CragAdController::CooldownPassed(std::string_view key, float& lastTime) {
  const float elapsed = GameTime::UnscaledTime() - lastTime;
  const auto limit = static_cast<float>(RemoteConfigController::GetInt(key));
  // The limit itself doesn't pass: with 30 s and a last time of 100, the test fails at 130 and
  // passes at 130.5, which becomes the new last time. A pass uses up the cooldown, so call this
  // only when an ad will follow. As the last times begin at 0, the first ad waits too.
  const bool passed = elapsed > limit;
  if (passed) lastTime = GameTime::UnscaledTime();
  return passed;
}

bool CragAdController::IsEnoughTimePassedForInterstitial() {
  return CooldownPassed(InterstitialDurationKey, lastInterstitialTime);
}

bool CragAdController::IsEnoughTimePassedForRewarded() {
  return CooldownPassed(RewardedDurationKey, lastRewardedTime);
}

void CragAdController::ShowInterstitialAd(bool pauseAfterAd) {
  NorvaneAdManager::RequestInterstitialShow();
  ArmPauseAfterAd(pauseAfterAd);
}

void CragAdController::ShowRewarded(bool pauseAfterAd) {
  NorvaneAdManager::RequestRewardedShow();
  // The cooldown restarts at the show, so it holds for the next offer too.
  lastRewardedTime = GameTime::UnscaledTime();
  // Armed after the request because a new show settles a close that is still pending, and that
  // uses up and clears the previous show's pause setting.
  ArmPauseAfterAd(pauseAfterAd);
}

engine::Routine CragAdController::WaitRequestDelay(std::string_view key) {
  const int delay = RemoteConfigController::GetInt(key);
  // The delay is in whole seconds, so a positive value takes the short path only after a frame
  // longer than itself, such as 1 s after a frame of 1.2 s.
  if (delay <= 0 || static_cast<float>(delay) < engine::Time::unscaledDeltaTime()) {
    co_await engine::NextFrame{};
  } else {
    co_await engine::WaitForSecondsRealtime{static_cast<float>(delay)};
  }
}

engine::Routine CragAdController::ShowInterstitialAdWithDelay(bool pauseAfterAd) {
  co_await WaitRequestDelay(InterstitialDelayKey);
  ShowInterstitialAd(pauseAfterAd);
}

engine::Routine CragAdController::ShowRewardedAdWithDelay(bool pauseAfterAd) {
  co_await WaitRequestDelay(RewardedDelayKey);
  ShowRewarded(pauseAfterAd);
}

// ---- lifecycle ----

void CragAdController::OnEnable() {
  // Binds one event to one member function and keeps the subscription for OnDisable to drop. The
  // inner lambda copies the handler pointer, as the parameter is gone once this call returns.
  const auto on = [this](engine::Event<>& event, void (CragAdController::*handler)()) {
    busListeners.push_back(event.Subscribe([this, handler] { (this->*handler)(); }, Key()));
  };
  on(NorvaneAdManager::OnInterstitialLoaded(), &CragAdController::HandleInterstitialLoaded);
  on(NorvaneAdManager::OnInterstitialLoadFailed(), &CragAdController::HandleInterstitialLoadFailed);
  on(NorvaneAdManager::OnInterstitialOpened(), &CragAdController::HandleInterstitialOpened);
  on(NorvaneAdManager::OnInterstitialShowFailed(), &CragAdController::HandleInterstitialShowFailed);
  on(NorvaneAdManager::OnInterstitialClosed(), &CragAdController::HandleInterstitialClosed);
  on(NorvaneAdManager::OnInterstitialDestroyed(), &CragAdController::HandleInterstitialDestroyed);
  on(NorvaneAdManager::OnInterstitialShowRequested(), &CragAdController::HandleInterstitialShowRequested);
  on(NorvaneAdManager::OnRewardedLoaded(), &CragAdController::HandleRewardedLoaded);
  on(NorvaneAdManager::OnRewardedLoadFailed(), &CragAdController::HandleRewardedLoadFailed);
  on(NorvaneAdManager::OnRewardedOpened(), &CragAdController::HandleRewardedOpened);
  on(NorvaneAdManager::OnRewardedShowFailed(), &CragAdController::HandleRewardedShowFailed);
  on(NorvaneAdManager::OnRewardedClosed(), &CragAdController::HandleRewardedClosed);
  on(NorvaneAdManager::OnRewardEarned(), &CragAdController::HandleRewardEarned);
  on(NorvaneAdManager::OnRewardedDestroyed(), &CragAdController::HandleRewardedDestroyed);
  on(NorvaneAdManager::OnRewardedShowRequested(), &CragAdController::HandleRewardedShowRequested);
}

void CragAdController::OnDisable() {
  for (engine::Subscription& listener : busListeners) listener.reset();
  busListeners.clear();
  runListeners.clear();
  // Its grace routine stopped with the disable: settle the close now rather than never.
  if (rewardedClosePending) FinishRewardedClose(AdResult::Skipped);
}

// ---- results ----

void CragAdController::SetInterstitialResult(AdResult result) {
  // Stored before the event is raised, so a listener that asks for the current result gets the new
  // one.
  interstitialAdResult = result;
  OnInterstitialAdResultChanged.Invoke(result);
}

void CragAdController::SetRewardedResult(AdResult result) {
  rewardedAdResult = result;
  OnRewardedAdResultChanged.Invoke(result);
}

// ---- interstitial notifications ----

void CragAdController::HandleInterstitialShowRequested() {
  OnInterstitialAdResultChanged.Clear();
  // Set directly, without an event: the previous show's listeners have just been dropped, and the
  // new caller adds its own after the request.
  interstitialAdResult = AdResult::Initialize;
}

void CragAdController::HandleInterstitialLoaded() {
  SetInterstitialResult(AdResult::Loaded);
  NorvaneAdManager::SetIsInterstitialReady(true);
}

void CragAdController::HandleInterstitialLoadFailed() {
  SetInterstitialResult(AdResult::FailedToLoad);
  NorvaneAdManager::SetIsInterstitialReady(false);
}

void CragAdController::HandleInterstitialOpened() {
  if (interstitialOpen) return;  // the same show reported twice
  SetInterstitialResult(AdResult::Opening);
  // Must come before the flag is raised: MuteForAd saves the volume only while no ad counts as
  // open.
  MuteForAd();
  interstitialOpen = true;
}

void CragAdController::HandleInterstitialShowFailed() {
  SetInterstitialResult(AdResult::FailedToShow);
  NorvaneAdManager::SetIsInterstitialReady(false);
  interstitialOpen = false;
  RestoreVolumeIfNoAdOpen();
}

void CragAdController::HandleInterstitialClosed() {
  if (!interstitialOpen) return;  // no show of ours is on screen: a repeated close
  SetInterstitialResult(AdResult::Rewarded);
  NorvaneAdManager::SetIsInterstitialReady(false);
  ApplyPauseAfterAd();
  // Lowered before the restore, which does nothing while an ad still counts as open.
  interstitialOpen = false;
  RestoreVolumeIfNoAdOpen();
}

void CragAdController::HandleInterstitialDestroyed() { OnInterstitialAdResultChanged.Clear(); }

// ---- rewarded notifications ----

void CragAdController::HandleRewardedShowRequested() {
  // A close still waiting for its reward belongs to the previous show: settle it for that show's listeners.
  if (rewardedClosePending) FinishRewardedClose(AdResult::Skipped);
  OnRewardedAdResultChanged.Clear();
  rewardedAdResult = AdResult::Initialize;
}

void CragAdController::HandleRewardedLoaded() {
  SetRewardedResult(AdResult::Loaded);
  NorvaneAdManager::SetIsRewardedReady(true);
}

void CragAdController::HandleRewardedLoadFailed() {
  SetRewardedResult(AdResult::FailedToLoad);
  NorvaneAdManager::SetIsRewardedReady(false);
}

void CragAdController::HandleRewardedOpened() {
  if (rewardedOpen) return;  // the same show reported twice
  SetRewardedResult(AdResult::Opening);
  MuteForAd();
  rewardedOpen = true;
}

void CragAdController::HandleRewardedShowFailed() {
  SetRewardedResult(AdResult::FailedToShow);
  rewardedOpen = false;
  RestoreVolumeIfNoAdOpen();
}

// What a reward does depends on how far its show has got. While the ad is open it is recorded, and
// the close finishes the show later. While a close is pending it ends the wait and settles that
// close as rewarded. After that it is only logged. With a grace of 0.5 s and a close at 10.0 s, a
// reward at 10.3 s counts and one at 10.7 s doesn't.
void CragAdController::HandleRewardEarned() {
  if (rewardedAdResult == AdResult::Rewarded) return;  // one reward per show
  if (rewardedClosePending) {
    StopRoutine(rewardGrace);
    FinishRewardedClose(AdResult::Rewarded);
    return;
  }
  if (!rewardedOpen) {
    engine::Log::Info("A reward came after its ad's close had been settled; ignored");
    return;
  }
  SetRewardedResult(AdResult::Rewarded);
}

void CragAdController::HandleRewardedClosed() {
  if (!rewardedOpen) return;  // no show of ours is on screen: a repeated close
  rewardedOpen = false;
  NorvaneAdManager::SetIsRewardedReady(false);
  // The sound comes back at the close itself, even if the result still has to wait for the reward.
  RestoreVolumeIfNoAdOpen();
  if (rewardedAdResult == AdResult::Rewarded) {
    // The reward was reported when it arrived, so passing no result avoids telling the listeners
    // twice.
    FinishRewardedClose(std::nullopt);
    return;
  }
  // The network may report the close before the reward: wait a moment before calling it skipped.
  rewardedClosePending = true;
  rewardGrace = StartRoutine(RewardGraceRoutine());
}

engine::Routine CragAdController::RewardGraceRoutine() {
  // Waits in real time, so a game clock stopped at scale 0 can't hold it up. The flag is tested
  // afterwards because the close may have been settled during the wait.
  co_await engine::WaitForSecondsRealtime{rewardGraceSeconds};
  if (rewardedClosePending) FinishRewardedClose(AdResult::Skipped);
}

void CragAdController::FinishRewardedClose(std::optional<AdResult> result) {
  // Cleared before the listeners run: one that asks for another show from its callback must not
  // have this close settled a second time.
  rewardedClosePending = false;
  if (result) SetRewardedResult(*result);
  ApplyPauseAfterAd();
}

void CragAdController::HandleRewardedDestroyed() { OnRewardedAdResultChanged.Clear(); }

// ---- volume ----

void CragAdController::MuteForAd() {
  // Only the first opening saves the level. If a second ad opens over the first, the volume is
  // already 0, and saving that would leave the game silent.
  if (!IsAdOpen()) listenerVolumeBeforeAd = engine::AudioListener::volume();
  engine::AudioListener::SetVolume(0.f);
}

void CragAdController::RestoreVolumeIfNoAdOpen() {
  // With two ads open, the first close changes nothing and the second brings the saved level back.
  if (IsAdOpen() || !listenerVolumeBeforeAd) return;
  engine::AudioListener::SetVolume(*listenerVolumeBeforeAd);
}

// ---- pause after an ad ----

void CragAdController::ArmPauseAfterAd(bool pauseAfterAd) {
  pauseGameAfterAd = pauseAfterAd;
  pauseRunLeft = false;
  // Drops the listeners armed for an earlier ad, so the latest show alone decides about the pause.
  runListeners.clear();
  CragController* hub = CragController::Instance();
  if (!pauseAfterAd || !hub) return;
  // A start counts as leaving too: a run that begins after the request isn't the one the ad was
  // shown in.
  const auto left = [this] { pauseRunLeft = true; };
  runListeners.push_back(hub->OnGameEnd.Subscribe(left, Key()));
  runListeners.push_back(hub->OnGameRestart.Subscribe(left, Key()));
  runListeners.push_back(hub->OnGameStart.Subscribe(left, Key()));
}

void CragAdController::ApplyPauseAfterAd() {
  if (pauseGameAfterAd) {
    const CragController* hub = CragController::Instance();
    // Pauses only if the same run is still going. Otherwise a scale of 0 is lifted to 1, and any
    // other scale, such as 0.5, is left as it is.
    if (hub && hub->IsRunActive() && !pauseRunLeft) {
      GameTime::SetTimeScale(0.f);
    } else if (GameTime::TimeScale() == 0.f) {
      // The run the ad paused for is over: a pause now would freeze the garage or the next run.
      engine::Log::Info("An ad closed after its run ended; the game keeps running");
      GameTime::SetTimeScale(1.f);
    }
  }
  // A pause request is good for one close; a further call finds the flag down and leaves the time
  // scale alone.
  pauseGameAfterAd = false;
  runListeners.clear();
}

}  // namespace crag
