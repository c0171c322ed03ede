#pragma once
// The one component the screens talk to when they want an advertisement. It turns their requests into requests
// on the ad event bus, keeps an AdResult per ad kind from the bus's notifications and reports every change
// through the kind's result event. It answers whether an ad of a kind is loaded and whether its cooldown has run
// out, mutes the global audio volume while an ad covers the screen, and, when asked, pauses the game once the ad
// closes. It is a start-up step: Run starts the ad network; the step finishes when the network is ready, when the
// device is offline, or once its start-up time-out has passed (one warning line).
//
// A screen uses it in this order: test availability (and the cooldown where it wants one), call ShowRewarded or
// ShowInterstitialAd, only then add its listener, react, remove it. A show request and the kind's destroyed
// notification drop every listener of that kind, so a listener added before the show hears nothing.
//
// What it guarantees beyond the bus's raw notifications:
// - one result per rewarded show: a close reported before the reward waits rewardGraceSeconds (real time) for
//   it, then reports Skipped; a reward after that, or a second reward, opening or close of the same show, is
//   ignored;
// - the volume saved at the first opening is restored exactly when the last open ad closes or fails to show;
// - the pause after an ad holds only in the run the ad was shown in: when that run has ended or restarted by the
//   close, the game is left running (time scale 1).

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/routine/Routine.h"
#include "framework/loading/ISequenceOrder.h"
#include "services/ads/AdResult.h"

namespace crag {

class CragAdController : public engine::Behaviour, public ISequenceOrder {
 public:
  static constexpr std::string_view InterstitialDurationKey = "Interstitial_Ad_Duration";
  static constexpr std::string_view RewardedDurationKey = "Rewarded_Ad_Duration";
  static constexpr std::string_view InterstitialDelayKey = "Interstitial_Request_Delay_Duration";
  static constexpr std::string_view RewardedDelayKey = "Rewarded_Request_Delay_Duration";

  CragAdController() = default;
  // A copy has its own (empty) listeners and subscriptions.
  CragAdController(const CragAdController& other);

  // The held controller, else the one found in the loaded scenes (then held); null when there is none.
  [[nodiscard]] static CragAdController* Instance();

  void Run() override;
  [[nodiscard]] bool IsFinished() override;

  void InitializeAdapter();
  void RequestInterstitialAd();
  // Loads a rewarded ad.
  void RequestRewardedInterstitialAd();
  [[nodiscard]] bool IsInterstitialAvailable() const;
  [[nodiscard]] bool IsRewardedAvailable() const;
  [[nodiscard]] AdResult GetInterstitialAdResult() const { return interstitialAdResult; }
  [[nodiscard]] AdResult GetRewardedAdResult() const { return rewardedAdResult; }

  // Cooldown tests: true once more unscaled seconds than the remote duration have passed since the kind's
  // cooldown last restarted (always while remote values are not active). A test that passes restarts it.
  [[nodiscard]] bool IsEnoughTimePassedForInterstitial();
  [[nodiscard]] bool IsEnoughTimePassedForRewarded();

  void ShowInterstitialAd(bool pauseAfterAd);
  // Also restarts the rewarded cooldown.
  void ShowRewarded(bool pauseAfterAd);
  // Routines for the caller to start on this component: wait the remote delay in real seconds (the next frame
  // when it is not set or under one frame), then show.
  [[nodiscard]] engine::Routine ShowInterstitialAdWithDelay(bool pauseAfterAd);
  [[nodiscard]] engine::Routine ShowRewardedAdWithDelay(bool pauseAfterAd);

  engine::Event<AdResult> OnInterstitialAdResultChanged;
  engine::Event<AdResult> OnRewardedAdResultChanged;

  // Editor data.
  float startupTimeoutSeconds = 5.f;   // real seconds from Run
  float rewardGraceSeconds = 0.5f;     // real seconds a close reported before its reward waits for it

  // State, for inspection.
  [[nodiscard]] float LastInterstitialTime() const { return lastInterstitialTime; }
  [[nodiscard]] float LastRewardedTime() const { return lastRewardedTime; }
  [[nodiscard]] bool PauseGameAfterAd() const { return pauseGameAfterAd; }
  [[nodiscard]] bool IsAdOpen() const { return interstitialOpen || rewardedOpen; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  [[nodiscard]] static bool CooldownPassed(std::string_view key, float& lastTime);
  // The remote delay of `key` in real seconds; the next frame when it is not set or under one frame.
  [[nodiscard]] static engine::Routine WaitRequestDelay(std::string_view key);
  void SetInterstitialResult(AdResult result);
  void SetRewardedResult(AdResult result);

  void HandleInterstitialShowRequested();
  void HandleInterstitialLoaded();
  void HandleInterstitialLoadFailed();
  void HandleInterstitialOpened();
  void HandleInterstitialShowFailed();
  void HandleInterstitialClosed();
  void HandleInterstitialDestroyed();
  void HandleRewardedShowRequested();
  void HandleRewardedLoaded();
  void HandleRewardedLoadFailed();
  void HandleRewardedOpened();
  void HandleRewardedShowFailed();
  void HandleRewardedClosed();
  void HandleRewardEarned();
  void HandleRewardedDestroyed();

  // The rest of a rewarded close once its result is known (nullopt: the result stands).
  void FinishRewardedClose(std::optional<AdResult> result);
  engine::Routine RewardGraceRoutine();

  void MuteForAd();
  void RestoreVolumeIfNoAdOpen();
  // Remembers the run the ad is shown in, so its close pauses only that run.
  void ArmPauseAfterAd(bool pauseAfterAd);
  void ApplyPauseAfterAd();

  static inline engine::Ref<CragAdController> instance;

  float lastInterstitialTime = 0.f;
  float lastRewardedTime = 0.f;
  AdResult interstitialAdResult = AdResult::Initialize;
  AdResult rewardedAdResult = AdResult::Initialize;
  bool pauseGameAfterAd = false;
  std::optional<float> listenerVolumeBeforeAd;  // saved at the first opening while no ad was open

  bool interstitialOpen = false;
  bool rewardedOpen = false;
  bool rewardedClosePending = false;  // closed before its reward: waiting rewardGraceSeconds
  engine::RoutineHandle rewardGrace;

  bool pauseRunLeft = false;  // the run the pausing ad was shown in has ended or restarted since
  std::vector<engine::Subscription> runListeners;
  std::vector<engine::Subscription> busListeners;

  bool ran = false;
  bool timedOut = false;
  double runAt = 0.0;
};

}  // namespace crag
