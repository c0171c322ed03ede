#pragma once
// On the root of every vehicle template. When the vehicle wakes it overwrites ten statistics of every row of its
// configuration with the remote balancing table (four of them scaled by the selected stage's floor multiplier),
// then builds the live record from the player's upgrade levels. Both steps run on every vehicle made, so the live
// record always follows the current levels, remote values and stage; the scaled values are computed from the
// remote ones each time, so repeated wakes do not compound.
//
// Beyond the plain design: a remote record whose arrays are shorter than the rows is skipped with one warning
// (rather than read out of range), a value outside its statistic's accepted range (CarStatsLimits, checked
// after the scaling) leaves that row's authored value in place (one warning line per record), and the upgrade names get the vehicle's id in front before their keys are
// read, exactly as the garage names them, so the level read here and the level the garage buys are one key.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/Json.h"
#include "framework/resources/UpgradeResourceData.h"
#include "game/vehicle/CarConfigSO.h"

namespace crag {

class UpgradeControllerOnCar : public engine::Behaviour {
 public:
  static constexpr std::string_view RemoteKey = "Vehicle_Upgrade_Configs";

  // One vehicle's record of the remote table; entry j of each array belongs to row j.
  struct RCUpgradeData {
    std::string CarId;
    std::vector<float> ClimbingCoefficient;
    std::vector<float> Acceleration;
    std::vector<float> DriveBalance;
    std::vector<float> MaxSpeed;
    std::vector<float> MaxRpm;
    std::vector<float> MaxVisualRpm;
    std::vector<float> FuelConsumeIdle;
    std::vector<float> MovingFuelConsume;
    std::vector<float> BrakeTorque;
    std::vector<float> ClimbingSteepness;

    // The shortest of the ten arrays: how many rows the record can fill.
    [[nodiscard]] std::size_t RowCount() const;
  };

  // Writes the record into every row: k = 1 - (1 - m) x s per row, m the stage floor multiplier, s the row's own
  // stageFloorMultiplier. False (rows untouched) when the record has fewer entries than there are rows. A value
  // outside its statistic's accepted range is not written; all such values go on one warning line.
  static bool ApplyRemoteRecord(const RCUpgradeData& record, std::vector<CarStatsVO>& rows, float floorMultiplier);
  // The garage's naming: "<carID><name>", unless the name already contains the id.
  static void PrefixUpgradeNames(UpgradeResourceData& upgrades);

  engine::Ref<CarConfigSO> config;
  engine::Ref<UpgradeResourceData> upgradeConfig;

  void Awake() override;

 private:
  void ApplyRemoteTable();
};

void from_json(const engine::Json& json, UpgradeControllerOnCar::RCUpgradeData& record);

}  // namespace crag
