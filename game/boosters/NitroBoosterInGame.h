#pragma once
// The nitro booster's HUD button (the booster button pattern of the jump, on the stored nitro count). A click uses
// one nitro and, unless a boost runs, boosts the vehicle for BoostDuration seconds of game time: more
// acceleration, an allowance above its top speed and rpm, another body torque multiplier, the camera zoomed out,
// the button pulsing and a looping sound. At the end every changed value goes back to what it was.
//
// Beyond the plain design:
//  - the button follows the vehicle loader's announcements, so the first run after the garage boosts the new
//    vehicle (it used to hold the last run's, or none);
//  - the statistics are restored from the values saved when the boost began, not by dividing by the factor (a
//    factor of 0 made the restore divide by zero, and multiply-then-divide is not exact);
//  - the boost ends (and restores) also when the button is disabled mid-boost, so the vehicle never keeps them;
//  - a click with no vehicle to boost uses nothing.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioBehaviourPlayer.h"
#include "game/boosters/BoosterButtonBase.h"
#include "game/boosters/NitroBoosterConfigSO.h"
#include "game/flow/FailCause.h"

namespace crag {

class carController;
class CarStatsVO;

class NitroBoosterInGame : public BoosterButtonBase {
 public:
  static constexpr float BoostZoom = 1.2f;

  NitroBoosterInGame() = default;
  // Designer fields only: the copy binds to its own vehicle and listeners when enabled.
  NitroBoosterInGame(const NitroBoosterInGame& other);

  // ---- designer data ----
  engine::Ref<engine::Text> _amountText;
  engine::Ref<NitroBoosterConfigSO> configSO;
  engine::Ref<engine::GameObject> nitroAnimation;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<AudioBehaviourPlayer> loopingSound;
  engine::Ref<engine::GameObject> boosterObject;

  // ---- state ----
  engine::Ref<carController> car;
  float boostEndTime = 0.f;
  bool isBoosting = false;
  float savedBodyTorqueMultiplier = 0.f;

  // The button's click.
  void Boost();
  void RefreshBoosterButton();
  void ConsumeBooster();
  void StopBoosterEffect();

  void HandleGameRestart();
  void HandleGameStart();
  void HandleGameFail(FailCause cause);
  void HandleGameEnd();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ResourceUpdateOperations(int total) override;
  void OnPurchaseTypeResourceChanged() override {}

 private:
  engine::Routine RunNitro();
  void ApplyNitro();
  void FinishNitro();
  void StopBoostRoutine();
  void StopLoopingSound() const;
  void ShowBoost(bool shown) const;

  engine::RoutineHandle boostRoutine;
  engine::Tween punchTween;
  // The record the boost changed and its values before the boost.
  std::shared_ptr<CarStatsVO> boostedStats;
  float savedAcceleration = 0.f;
  engine::SubscriptionSet listeners;
};

}  // namespace crag
