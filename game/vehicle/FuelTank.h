#pragma once
// The run's fuel, on the vehicle. The vehicle's physics step takes fuel out on every fixed step (the amount is
// per step, not per second); canisters put it back. The tank drives the HUD's fuel gauge, the low-fuel warning
// (gauge flag "Low" and a looping sound while below 30 %), the depleted sound and the one-shot depletion event on
// which the vehicle starts its out-of-fuel grace period.
//
// The tank works only if a fuel gauge existed when it started; without one it stays inert for its life (one
// warning line says so). A failed run stops consumption until the tank is enabled again (the vehicle loader
// enables a fresh vehicle for every run).

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "framework/debugpanel/SROptionsBase.h"
#include "game/flow/FailCause.h"

namespace crag {

class SoundPlayerSO;

class FuelTank : public engine::Behaviour {
 public:
  static constexpr float LowFuelFraction = 0.3f;

  // The debug panel's switch for consumption, and its action that burns what is left (the run then fails out of
  // fuel by the usual rule).
  class FuelTankOption : public SROptionsBase {
   public:
    explicit FuelTankOption(FuelTank* owner = nullptr) : tank(owner) {}
    [[nodiscard]] bool EnableFuel() const { return enableFuel; }
    void SetEnableFuel(bool value) {
      enableFuel = value;
      OnPropertyChanged("EnableFuel");
    }
    [[nodiscard]] std::string DisplayName() const override { return "Fuel"; }

   protected:
    void DescribeOptions(Description& description) const override {
      description.AddProperty("EnableFuel", &FuelTankOption::EnableFuel, &FuelTankOption::SetEnableFuel);
      description.AddAction("EmptyTank", &FuelTankOption::EmptyTank);
    }

   private:
    void EmptyTank() {
      if (tank) tank->ConsumeFuel(tank->CurrentFuel());
    }

    FuelTank* tank = nullptr;  // the tank that made the set and outlives it
    bool enableFuel = true;
  };

  FuelTank();
  // Designer values only; the copy makes its own option set and listener when it is enabled.
  FuelTank(const FuelTank& other);
  ~FuelTank() override;

  // ---- designer values ----
  float tankCapacity = 1000.f;
  SoundPlayerSO* fuelLowSound = nullptr;
  SoundPlayerSO* fuelDepletedSound = nullptr;

  // One physics step's consumption.
  void ConsumeFuel(float amount);
  // Full, with nothing else (no gauge update, no flags).
  void FillTank();
  // A canister's refill.
  void FillTankByAmount(float amount);
  [[nodiscard]] bool IsEmpty() const { return currentFuel <= 0.f; }

  engine::Event<> OnFuelTankDepleted;

  [[nodiscard]] float CurrentFuel() const { return currentFuel; }
  [[nodiscard]] bool IsDepleted() const { return isDepleted; }
  [[nodiscard]] bool IsLowShown() const { return isLowShown; }
  [[nodiscard]] bool HasFuelMeter() const { return hasFuelMeter; }
  [[nodiscard]] bool IsStopped() const { return isStopped; }
  // Null while the tank is disabled.
  [[nodiscard]] FuelTankOption* Option() const { return fuelOption.get(); }
  [[nodiscard]] int LowParameter() const { return lowParameter; }
  [[nodiscard]] int FillParameter() const { return fillParameter; }

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void StopOnGameFail(FailCause cause);
  void StopLowSound();
  void ShowLevel();
  void PlaySound(SoundPlayerSO* sound);
  // Level over capacity; 0 for a tank without capacity.
  [[nodiscard]] float Fraction() const;

  float currentFuel = 0.f;
  bool isDepleted = false;
  int lowParameter = 0;
  int fillParameter = 0;
  bool isLowShown = false;
  bool hasFuelMeter = false;
  bool isStopped = false;
  bool lowSoundStopRequested = false;
  std::unique_ptr<FuelTankOption> fuelOption;
  engine::Subscription failListener;
};

}  // namespace crag
