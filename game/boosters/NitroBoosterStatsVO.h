#pragma once
// The nitro booster's tuning, also a debug option set: factors on the vehicle's acceleration, on its top speed and
// rpm (the extra allowance during the boost), the body torque multiplier in force during it, and its seconds.

#include <string>

#include "engine/io/Json.h"
#include "framework/debugpanel/SROptionsBase.h"

namespace crag {

class NitroBoosterStatsVO : public SROptionsBase {
 public:
  [[nodiscard]] float Acceleration() const { return acceleration; }
  void SetAcceleration(float v) { Set(acceleration, v, "Acceleration"); }
  [[nodiscard]] float Rpm() const { return rpm; }
  void SetRpm(float v) { Set(rpm, v, "Rpm"); }
  [[nodiscard]] float OppositeRotationAmount() const { return oppositeRotationAmount; }
  void SetOppositeRotationAmount(float v) { Set(oppositeRotationAmount, v, "OppositeRotationAmount"); }
  [[nodiscard]] float BoostDuration() const { return boostDuration; }
  void SetBoostDuration(float v) { Set(boostDuration, v, "BoostDuration"); }
  [[nodiscard]] float MaxSpeedMultiplier() const { return maxSpeedMultiplier; }
  void SetMaxSpeedMultiplier(float v) { Set(maxSpeedMultiplier, v, "MaxSpeedMultiplier"); }

  [[nodiscard]] std::string DisplayName() const override { return "Nitro Booster"; }

 protected:
  void DescribeOptions(Description& description) const override;

 private:
  friend void from_json(const engine::Json& json, NitroBoosterStatsVO& stats);
  void Set(float& field, float value, std::string_view name) {
    field = value;
    OnPropertyChanged(name);
  }

  float acceleration = 2.f;
  float rpm = 0.5f;
  float oppositeRotationAmount = 0.3f;
  float boostDuration = 3.f;
  float maxSpeedMultiplier = 0.5f;
};

void from_json(const engine::Json& json, NitroBoosterStatsVO& stats);

}  // namespace crag
