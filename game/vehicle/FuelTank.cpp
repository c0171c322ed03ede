/*
 * Keeps one fuel level that ConsumeFuel lowers and FillTankByAmount raises, both passing the
 * result to the gauge and to FuelController. Both do nothing until Start has found a gauge. The
 * depleted and stopped flags gate consumption, so the depletion event fires once until a refill
 * clears the first. The low warning is raised by consumption and withdrawn by a refill, depletion
 * or a failed run.
 */
#include "game/vehicle/FuelTank.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "framework/audio/AudioController.h"
#include "framework/sound/SoundPlayerSO.h"
#include "game/flow/CragController.h"
#include "game/flow/FuelController.h"
#include "game/vehicle/FuelGauge.h"

namespace crag {

FuelTank::FuelTank()
    : lowParameter(engine::Animator::StringToHash("Low")), fillParameter(engine::Animator::StringToHash("Fill")) {}

// The current level is copied too, while the state flags start at their defaults.
FuelTank::FuelTank(const FuelTank& other)
    : engine::Behaviour(other),
      tankCapacity(other.tankCapacity),
      fuelLowSound(other.fuelLowSound),
      fuelDepletedSound(other.fuelDepletedSound),
      currentFuel(other.currentFuel),
      lowParameter(other.lowParameter),
      fillParameter(other.fillParameter) {}

FuelTank::~FuelTank() = default;

void FuelTank::OnEnable() {
  fuelOption = std::make_unique<FuelTankOption>(this);
  fuelOption->Register();
  isDepleted = false;
  isStopped = false;
  if (CragController* hub = CragController::Instance()) {
    failListener = hub->OnGameFail.Subscribe([this](FailCause cause) { StopOnGameFail(cause); }, Key());
  }
}

void FuelTank::Start() {
  hasFuelMeter = FuelGauge::Current() != nullptr;
  if (!hasFuelMeter) engine::Log::Warning("Fuel tank on '{}' found no fuel meter; it stays inert", gameObject()->name());
}

void FuelTank::OnDisable() {
  // A disabled component cannot run the ending routine, so the warning stops at once.
  if (fuelLowSound != nullptr && fuelLowSound->isPlaying()) fuelLowSound->Stop();
  lowSoundStopRequested = false;
  if (fuelOption) {
    fuelOption->Unregister();
    fuelOption.reset();
  }
  isStopped = false;
  failListener.reset();
}

void FuelTank::ConsumeFuel(float amount) {
  if (amount <= 0.f) return;
  // With no option set, consumption counts as enabled.
  const bool enabledByPanel = !fuelOption || fuelOption->EnableFuel();
  if (currentFuel <= 0.f || isDepleted || !hasFuelMeter || !enabledByPanel || isStopped) return;
  currentFuel -= amount;
  FuelGauge* gauge = FuelGauge::Current();
  if (currentFuel <= 0.f) {
    currentFuel = 0.f;
    // Set before the event fires, so a listener that calls ConsumeFuel again returns early.
    isDepleted = true;
    StopLowSound();
    PlaySound(fuelDepletedSound);
    if (gauge) gauge->SetFuelMeter(0.f, tankCapacity);
    // The run's bookkeeping says empty when the tank is empty, not the last level above zero.
    if (FuelController* counters = FuelController::Instance()) counters->SetFuelPercentage(0.f);
    OnFuelTankDepleted.Invoke();
    // Returning here leaves whatever a listener did, such as a refill, untouched.
    return;
  }
  // Strictly below: with a capacity of 1000, 300 is not low yet and 299 is.
  if (Fraction() < LowFuelFraction) {
    if (!isLowShown) {
      if (gauge) gauge->PlayAnimation(lowParameter, true);
      isLowShown = true;
    }
    // Tested apart from the flag, so the warning starts again if its sound has ended while fuel is
    // still low.
    if (fuelLowSound != nullptr && !fuelLowSound->isPlaying()) {
      lowSoundStopRequested = false;
      PlaySound(fuelLowSound);
    }
  }
  ShowLevel();
}

// Needs no gauge, so it also works before Start.
void FuelTank::FillTank() { currentFuel = tankCapacity; }

void FuelTank::FillTankByAmount(float amount) {
  if (amount <= 0.f || !hasFuelMeter) return;
  if (fuelDepletedSound != nullptr) StartRoutine(fuelDepletedSound->StopWithEnding());
  if (amount > tankCapacity) {
    currentFuel = tankCapacity;
  } else {
    currentFuel += amount;
  }
  FuelGauge* gauge = FuelGauge::Current();
  if (gauge) gauge->ResetAnimation(lowParameter);
  // Cleared even if the level is still low: 100 + 100 of 1000 hides the warning, and the next
  // ConsumeFuel shows it again.
  isLowShown = false;
  isDepleted = false;
  StopLowSound();
  if (gauge) gauge->PlayAnimation(fillParameter);
  // Caps the sum: 700 + 500 with a capacity of 1000 gives 1000.
  if (currentFuel >= tankCapacity) currentFuel = tankCapacity;
  ShowLevel();
}

void FuelTank::StopOnGameFail(FailCause /*cause*/) {
  if (FuelGauge* gauge = FuelGauge::Current()) gauge->ResetAnimation(lowParameter);
  isLowShown = false;
  isDepleted = false;
  // Blocks consumption only; refills still work.
  isStopped = true;
  StopLowSound();
}

void FuelTank::StopLowSound() {
  // The request flag keeps a sound that is still playing out its ending from getting a second
  // ending routine.
  if (fuelLowSound == nullptr || !fuelLowSound->isPlaying() || lowSoundStopRequested) return;
  lowSoundStopRequested = true;
  StartRoutine(fuelLowSound->StopWithEnding());
}

void FuelTank::ShowLevel() {
  if (FuelGauge* gauge = FuelGauge::Current()) gauge->SetFuelMeter(currentFuel, tankCapacity);
  if (FuelController* counters = FuelController::Instance()) counters->SetFuelPercentage(Fraction());
}

float FuelTank::Fraction() const { return tankCapacity > 0.f ? currentFuel / tankCapacity : 0.f; }

void FuelTank::PlaySound(SoundPlayerSO* sound) {
  if (sound == nullptr) return;
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(sound);
}

}  // namespace crag
