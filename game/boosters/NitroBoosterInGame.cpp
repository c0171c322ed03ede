/*
 * Runs the nitro boost from click to restore. Boost checks and pays, then starts the RunNitro
 * routine, which applies the changes, counts down the fill image and finishes. Every early ending
 * goes through StopBoosterEffect, which stops the routine and calls the same FinishNitro. The
 * isBoosting flag ties the two halves together: ApplyNitro sets it once there is something to
 * undo, and FinishNitro does nothing without it.
 */
#include "game/boosters/NitroBoosterInGame.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "framework/camera/NorvaneCameraController.h"
#include "framework/saveload/SaveLoadController.h"
#include "game/boosters/BoosterReports.h"
#include "game/flow/BonusController.h"
#include "game/flow/CragController.h"
#include "game/flow/GameTime.h"
#include "game/vehicle/CarSpecialMoves.h"
#include "game/vehicle/VehicleLoader.h"
#include "game/vehicle/carController.h"

namespace crag {

NitroBoosterInGame::NitroBoosterInGame(const NitroBoosterInGame& other)
    : BoosterButtonBase(other),
      _amountText(other._amountText),
      configSO(other.configSO),
      nitroAnimation(other.nitroAnimation),
      fillImage(other.fillImage),
      loopingSound(other.loopingSound),
      boosterObject(other.boosterObject) {}

void NitroBoosterInGame::ShowBoost(bool shown) const {
  if (engine::Image* fill = fillImage.get()) fill->gameObject()->SetActive(shown);
  if (engine::GameObject* animation = nitroAnimation.get()) animation->SetActive(shown);
}

void NitroBoosterInGame::OnEnable() {
  // The config copy supplies the resource name that ConsumeBooster reports. Register is matched by
  // Unregister in OnDisable, so keep the two paired.
  if (NitroBoosterConfigSO* asset = configSO.get()) {
    config = asset->resourceData;
    asset->data.Register();
  }
  BoosterButtonBase::OnEnable();
  RefreshBoosterButton();
  if (VehicleLoader* loader = VehicleLoader::Instance()) {
    car = loader->LoadedVehicle();
    listeners += loader->OnVehicleLoad.Subscribe([this](carController* vehicle) { car = vehicle; }, Key());
  }
  if (CragController* hub = CragController::Instance()) {
    // Both handlers listen to the same event, so the effect is stopped twice per start. That is
    // harmless: the second FinishNitro finds isBoosting false and returns.
    listeners += hub->OnGameStart.Subscribe([this] { HandleGameRestart(); }, Key());
    listeners += hub->OnGameStart.Subscribe([this] { HandleGameStart(); }, Key());
    listeners += hub->OnGameFail.Subscribe([this](FailCause cause) { HandleGameFail(cause); }, Key());
    listeners += hub->OnGameEnd.Subscribe([this] { HandleGameEnd(); }, Key());
  }
  if (BonusController* counters = BonusController::Instance()) counters->SetBoosterType(BoosterType::Nitro);
  engine::Log::Info("Nitro Booster In Game Enabled");
}

void NitroBoosterInGame::OnDisable() {
  // The routine dies with the disable; end the boost here so the vehicle gets its own values back.
  StopBoosterEffect();
  listeners.Clear();
  BoosterButtonBase::OnDisable();
  if (NitroBoosterConfigSO* asset = configSO.get()) asset->data.Unregister();
}

void NitroBoosterInGame::ResourceUpdateOperations(int /*total*/) { RefreshBoosterButton(); }

void NitroBoosterInGame::RefreshBoosterButton() {
  if (ShowOfferedCount(_amountText.get(), boosterObject.get()) && GetResource() <= 0) engine::Log::Info("Nitro is Disabled");
}

void NitroBoosterInGame::ConsumeBooster() {
  UpdateResource(-1);
  RefreshBoosterButton();
  BoosterReports::Used(BoosterType::Nitro, config.ResourceName());
  // The jump count is read straight from storage, since this button tracks only the nitro count; a
  // count that was never stored is reported as 0.
  BoosterReports::Remaining(config.ResourceName(), "Jump", GetResource(), SaveLoadController::GetInt("ResourceJump", 0));
}

void NitroBoosterInGame::Boost() {
  if (GetResource() <= 0) {
    engine::Log::Info("You don't have any nitro boosters or can't boost right now");
    return;
  }
  // Checked before ConsumeBooster, because ApplyNitro needs the same vehicle, config and asset and
  // would otherwise give up after the nitro was paid for.
  const carController* vehicle = car.get();
  if (!CarSpecialMoves::Of(vehicle) || !vehicle->config || !configSO) {
    engine::Log::Warning("The nitro booster has no vehicle to boost; nothing is used");
    return;
  }
  ConsumeBooster();
  const float now = GameTime::Time();
  // With a duration of 3, a boost started at 10 sets the end to 13, and no second routine starts
  // before then. A second ApplyNitro during a boost would save the boosted values as the
  // originals.
  if (now > boostEndTime) {
    boostEndTime = now + configSO->data.BoostDuration();
    boostRoutine = StartRoutine(RunNitro());
  }
}

engine::Routine NitroBoosterInGame::RunNitro() {
  ApplyNitro();
  // Read once, so the fill keeps one scale even if the option is edited during the boost. With 3
  // seconds in total and 1 left, the fill is a third; a duration of 0 skips the division.
  const float duration = configSO ? configSO->data.BoostDuration() : 0.f;
  while (GameTime::Time() < boostEndTime) {
    if (engine::Image* fill = fillImage.get(); fill && duration > 0.f) {
      fill->SetFillAmount((boostEndTime - GameTime::Time()) / duration);
    }
    co_await engine::WaitForEndOfFrame{};
  }
  FinishNitro();
}

void NitroBoosterInGame::ApplyNitro() {
  carController* vehicle = car.get();
  if (!vehicle || !vehicle->config || !configSO) return;
  const NitroBoosterStatsVO& nitro = configSO->data;
  isBoosting = true;
  // Holding the record itself lets FinishNitro restore the very object that was changed, even if
  // car has been pointed at another vehicle by then.
  boostedStats = vehicle->config->data;
  CarStatsVO& stats = *boostedStats;
  // Saved before the multiplication: an acceleration of 8 with factor 2 runs at 16 and returns to
  // exactly 8.
  savedAcceleration = stats.Acceleration();
  stats.SetAcceleration(savedAcceleration * nitro.Acceleration());
  // The top speed statistic stays untouched; only the separate base value is set. A top speed of
  // 100 with multiplier 0.5 gives 50 here, and FinishNitro clears it to 0. The rpm works the same
  // way.
  vehicle->baseMaxSpeed = stats.MaxSpeed() * nitro.MaxSpeedMultiplier();
  vehicle->baseRPM = stats.MaxRpm() * nitro.Rpm();
  savedBodyTorqueMultiplier = stats.BodyTorqueMultiplier();
  // This one replaces the vehicle's multiplier instead of scaling it, so the old value has to be
  // saved on the line before.
  stats.SetBodyTorqueMultiplier(nitro.OppositeRotationAmount());
  if (CarSpecialMoves* moves = CarSpecialMoves::Of(vehicle)) moves->PlayNitro();

  SetClickable(false);
  ShowBoost(true);
  engine::Transform* button = transform();
  punchTween = engine::DOPunchScale(button, button->localScale() * 0.1f, 1.f, 1, 0.1f).SetLoops(100);
  if (NorvaneCameraController* camera = NorvaneCameraController::Instance()) camera->extraZoom = BoostZoom;
  if (AudioBehaviourPlayer* sound = loopingSound.get()) sound->PlaySound();
}

// Reached both from the routine's normal end and from StopBoosterEffect, so it must tolerate being
// called twice. The flag is cleared first, and only the first call restores anything.
void NitroBoosterInGame::FinishNitro() {
  if (!isBoosting) return;
  isBoosting = false;
  if (punchTween) punchTween.Complete();
  if (NorvaneCameraController* camera = NorvaneCameraController::Instance()) camera->extraZoom = 1.f;
  ShowBoost(false);
  if (boostedStats) {
    boostedStats->SetAcceleration(savedAcceleration);
    boostedStats->SetBodyTorqueMultiplier(savedBodyTorqueMultiplier);
    boostedStats.reset();
  }
  if (carController* vehicle = car.get()) {
    vehicle->baseMaxSpeed = 0.f;
    vehicle->baseRPM = 0.f;
    if (CarSpecialMoves* moves = CarSpecialMoves::Of(vehicle)) moves->EndNitro();
  }
  RefreshBoosterButton();
  StopLoopingSound();
}

void NitroBoosterInGame::StopLoopingSound() const {
  AudioBehaviourPlayer* sound = loopingSound.get();
  if (!sound) return;
  if (sound->isActiveAndEnabled()) {
    sound->StopSound();
  } else if (sound->_soundPlayer) {
    sound->_soundPlayer->Stop();  // a hidden player cannot run its ending
  }
}

void NitroBoosterInGame::StopBoostRoutine() { StopRoutine(boostRoutine); }

// The routine is stopped first so it cannot go on updating the fill after the restore. Resetting
// boostEndTime lets the next click boost at once instead of waiting for the old end time.
// ShowBoost is repeated here because FinishNitro returns early when no boost was running.
void NitroBoosterInGame::StopBoosterEffect() {
  StopBoostRoutine();
  FinishNitro();
  boostEndTime = 0.f;
  engine::DOKill(transform());
  ShowBoost(false);
}

void NitroBoosterInGame::HandleGameRestart() {
  // The old boost is ended before car is rebound, since FinishNitro clears the speed and rpm
  // allowances through car and must still reach the vehicle that received them.
  StopBoosterEffect();
  if (VehicleLoader* loader = VehicleLoader::Instance()) car = loader->LoadedVehicle();
  RefreshBoosterButton();
}

void NitroBoosterInGame::HandleGameStart() {
  StopBoosterEffect();
  RefreshBoosterButton();
}

void NitroBoosterInGame::HandleGameFail(FailCause /*cause*/) {
  StopBoosterEffect();
  // Comes after the stop, because FinishNitro refreshes the button; locking it last keeps the lock
  // in force.
  SetClickable(false);
}

// Silences the loop only; the boost's values stay in place until the routine runs out or
// StopBoosterEffect is called.
void NitroBoosterInGame::HandleGameEnd() { StopLoopingSound(); }

}  // namespace crag
