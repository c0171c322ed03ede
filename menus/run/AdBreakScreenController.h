#pragma once
// The short break announced before an interstitial. It counts real time from the moment it is enabled (so it runs
// while the game is paused); when the break is over it tells its listeners, hides itself and asks for the
// interstitial, asking that the game stay paused when the ad closes.
//
// OnScreenClosed comes as the break ends. OnAdFinished comes once the interstitial has closed or failed (at once
// when no interstitial can be shown): a screen that must not be left while the ad is still coming waits for it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/screens/NorvaneScreen.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "game/levels/NorvaneAdDebugOptions.h"

namespace crag {


class AdBreakScreenController : public engine::Behaviour {
 public:
  engine::Event<> OnScreenClosed;
  engine::Event<> OnAdFinished;

  float breakLength = 1.f;
  [[nodiscard]] float ElapsedTime() const { return elapsedTime; }
  [[nodiscard]] bool BreakFinished() const { return breakFinished; }
  [[nodiscard]] bool WaitingForAd() const { return waitingForAd; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void FinishAdBreak();
  void FinishAd();

  engine::Ref<NorvaneScreen> adBreakScreen;
  // One option set per overlay, so a value changed on the debug panel holds for the next break.
  NorvaneAdDebugOptions debugOptions;
  float elapsedTime = 0.f;
  bool breakFinished = false;
  bool waitingForAd = false;
  // Outlives the overlay's hiding: the ad closes after the overlay has gone.
  engine::Subscription adResult;
};

}  // namespace crag
