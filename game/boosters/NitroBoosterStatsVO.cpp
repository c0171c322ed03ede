/*
 * Lists the nitro tuning as debug options and loads it from JSON. The options use the announcing
 * setters, while loading writes the fields directly and silently.
 */
#include "game/boosters/NitroBoosterStatsVO.h"

namespace crag {

void NitroBoosterStatsVO::DescribeOptions(Description& description) const {
  description.AddProperty("Acceleration", &NitroBoosterStatsVO::Acceleration, &NitroBoosterStatsVO::SetAcceleration);
  description.AddProperty("Rpm", &NitroBoosterStatsVO::Rpm, &NitroBoosterStatsVO::SetRpm);
  description.AddProperty("OppositeRotationAmount", &NitroBoosterStatsVO::OppositeRotationAmount,
                          &NitroBoosterStatsVO::SetOppositeRotationAmount);
  description.AddProperty("BoostDuration", &NitroBoosterStatsVO::BoostDuration, &NitroBoosterStatsVO::SetBoostDuration);
  description.AddProperty("MaxSpeedMultiplier", &NitroBoosterStatsVO::MaxSpeedMultiplier,
                          &NitroBoosterStatsVO::SetMaxSpeedMultiplier);
  description.AddAction("Reset", &NitroBoosterStatsVO::Reset);
}

void from_json(const engine::Json& json, NitroBoosterStatsVO& stats) {
  stats.acceleration = json.value("Acceleration", stats.acceleration);
  stats.rpm = json.value("Rpm", stats.rpm);
  stats.oppositeRotationAmount = json.value("OppositeRotationAmount", stats.oppositeRotationAmount);
  stats.boostDuration = json.value("BoostDuration", stats.boostDuration);
  stats.maxSpeedMultiplier = json.value("MaxSpeedMultiplier", stats.maxSpeedMultiplier);
}

}  // namespace crag
