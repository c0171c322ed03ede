#pragma once
// What the fuel tank drives on the HUD: the fuel bar and its "Low" and "Fill" animation parameters. The HUD's
// fuel meter implements it; the tank only sees this interface, so the vehicle does not depend on the HUD.
//
// The gauge enabled last is the current one (null once it is disabled or gone).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace crag {

class FuelGauge : public engine::Behaviour {
 public:
  FuelGauge() = default;
  FuelGauge(const FuelGauge& other) = default;
  ~FuelGauge() override = default;

  [[nodiscard]] static FuelGauge* Current() { return current.get(); }

  virtual void SetFuelMeter(float fuel, float capacity) = 0;
  // Fires a trigger.
  virtual void PlayAnimation(int parameter) = 0;
  // Sets a bool.
  virtual void PlayAnimation(int parameter, bool value) = 0;
  // Clears a bool or a trigger.
  virtual void ResetAnimation(int parameter) = 0;

 protected:
  void BecomeCurrent() { current = this; }
  void LeaveCurrent() {
    if (current.get() == this) current = nullptr;
  }

 private:
  static inline engine::Ref<FuelGauge> current;
};

}  // namespace crag
