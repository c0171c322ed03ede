#pragma once
// The screen that closes every run: why it ended, what it earned, how far the boosters are from unlocking, and
// the way on (continue to the garage, or restart). As it opens it decides whether the run ends with the
// double-coins offer, the ad break before an interstitial, or nothing; its buttons stay off until that screen,
// and the ad it leads to, has closed. Its intro runs with the game going; the game is paused from the end of the
// intro until a button resumes it. While it is open it sends the run's closing analytics.
//
// Leaving goes through the loading curtain: the hub is told 0.3 s of real time after the tap, then the screen
// hides. One tap leaves; taps during the way out do nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundPlayerSO.h"
#include "engine/event/Event.h"
#include "framework/screens/NorvaneScreen.h"
#include "framework/screens/NorvaneScreenTweenAnimation.h"
#include "menus/run/AdBreakScreenController.h"
#include "menus/run/DoubleBonusRewardScreenController.h"
#include "menus/run/EndOfRunDecision.h"

namespace crag {


class FailScreenController : public engine::Behaviour {
 public:
  static constexpr std::string_view InterstitialStartSessionKey = "Interstitial_Start_Session";
  static constexpr std::string_view RestartButtonUnlockCountKey = "Restart_Button_Unlock_Count";
  static constexpr std::string_view BoosterUnlockProgressKey = "Booster_Unlock_Progress";
  static constexpr float OfferDelaySeconds = 1.8f;
  static constexpr float AdBreakDelaySeconds = 0.4f;
  static constexpr float LeaveDelaySeconds = 0.3f;
  static constexpr float ContinueCurtainSeconds = 0.8f;
  static constexpr float RestartCurtainSeconds = 1.3f;

  // ---- designer data ----
  engine::Ref<NorvaneScreen> inGameLoadingScreen;
  engine::Ref<engine::Button> continueButton, restartButton;
  engine::Ref<engine::Text> failCauseText, distanceText, highScoreText, coinAmountText, diamondAmountText;
  engine::Ref<engine::Text> airTimeAmountText, frontFlipAmountText, backFlipAmountText, neckFlipAmountText;
  engine::Ref<engine::GameObject> boosterLockImage;
  engine::Ref<engine::Image> boosterUnLockImage;
  engine::Ref<engine::Text> boosterAmountText;
  std::shared_ptr<engine::Sprite> jumpBoosterImage, nitroBoosterImage, skipBoosterImage;
  engine::Ref<NorvaneScreen> doubleBonusRewardScreenTemplate, adBreakScreenTemplate;
  engine::Ref<SoundPlayerSO> universalButtonSound;
  float continueButtonDefaultXPosition = -140.f;
  float restartButtonDefaultXPosition = 140.f;

  // ---- run time ----
  engine::Ref<DoubleBonusRewardScreenController> doubleBonusRewardScreen;
  engine::Ref<AdBreakScreenController> adBreakScreen;

  // Raised when an offer is loaded, before it can be shown.
  engine::Event<DoubleBonusRewardScreenController*> OnOfferLoaded;

  void EnableButtonInteractables();
  void DisableButtonInteractables();
  [[nodiscard]] engine::Text* GetCoinText() const { return coinAmountText.get(); }
  [[nodiscard]] EndOfRunOutcome LastOutcome() const { return lastOutcome; }

  void OnContinueClicked();
  void OnRestart();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DecideEndOfRunAd();
  void LoadOffer(bool showAdBreak);
  void LoadAdBreak();
  void WaitForAdBreak(AdBreakScreenController* adBreak);
  void UpdateRestartButton();
  void OnShowComplete();
  void UpdateBoosterUnlockPanel();
  void ShowRunStats();
  void Leave(float curtainSeconds, bool restart);
  engine::Routine LeaveAfterDelay(bool restart);

  engine::Ref<NorvaneScreen> failScreen;
  engine::Ref<NorvaneScreenTweenAnimation> screenAnimation;
  engine::SubscriptionSet listeners;
  engine::Subscription closedListener;
  engine::ListenerId continueListener = 0, restartListener = 0;
  EndOfRunOutcome lastOutcome = EndOfRunOutcome::Nothing;
  bool leaving = false;
};

}  // namespace crag
