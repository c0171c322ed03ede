#include "game/vehicle/UpgradeControllerOnCar.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "framework/remoteconfig/RemoteConfigController.h"
#include "game/flow/ThemeController.h"

namespace crag {

std::size_t UpgradeControllerOnCar::RCUpgradeData::RowCount() const {
  std::size_t rows = ClimbingCoefficient.size();
  for (const std::vector<float>* column : {&Acceleration, &DriveBalance, &MaxSpeed, &MaxRpm, &MaxVisualRpm,
                                           &FuelConsumeIdle, &MovingFuelConsume, &BrakeTorque, &ClimbingSteepness}) {
    rows = std::min(rows, column->size());
  }
  return rows;
}

bool UpgradeControllerOnCar::ApplyRemoteRecord(const RCUpgradeData& record, std::vector<CarStatsVO>& rows,
                                               float floorMultiplier) {
  if (record.RowCount() < rows.size()) return false;
  for (std::size_t j = 0; j < rows.size(); ++j) {
    CarStatsVO& row = rows[j];
    const float k = 1.f - (1.f - floorMultiplier) * row.StageFloorMultiplier();
    row.SetClimbingCoefficient(record.ClimbingCoefficient[j] * k);
    row.SetAcceleration(record.Acceleration[j] * k);
    row.SetDriveBalance(record.DriveBalance[j]);
    row.SetMaxSpeed(record.MaxSpeed[j]);
    row.SetMaxRpm(record.MaxRpm[j]);
    row.SetMaxVisualRpm(record.MaxVisualRpm[j]);
    row.SetFuelConsumeIdle(record.FuelConsumeIdle[j]);
    row.SetMovingFuelConsume(record.MovingFuelConsume[j]);
    row.SetBrakeTorque(record.BrakeTorque[j] * k);
    row.SetClimbingSteepness(record.ClimbingSteepness[j] * k);
  }
  return true;
}

void UpgradeControllerOnCar::PrefixUpgradeNames(UpgradeResourceData& upgrades) {
  if (upgrades._carID.empty()) return;
  for (UpgradeResourceVO& upgrade : upgrades._upgradeConfigs) {
    if (upgrade._resourceName.find(upgrades._carID) == std::string::npos) {
      upgrade._resourceName = upgrades._carID + upgrade._resourceName;
    }
  }
}

void UpgradeControllerOnCar::ApplyRemoteTable() {
  const std::optional<std::vector<RCUpgradeData>> table =
      RemoteConfigController::GetJson<std::vector<RCUpgradeData>>(RemoteKey);
  if (!table) return;  // not ready, or no value at all: the rows stay as authored
  const auto record = std::find_if(table->begin(), table->end(),
                                   [&](const RCUpgradeData& r) { return r.CarId == config->pageID; });
  if (record == table->end()) return;
  const ThemeController* themes = ThemeController::Instance();
  const float floorMultiplier = themes ? themes->SelectedStageFloorMultiplier() : 1.f;
  if (!ApplyRemoteRecord(*record, config->carStatsVOs, floorMultiplier)) {
    engine::Log::Warning("{}: the remote upgrade record of '{}' fills {} rows of {}; the rows are kept as authored",
                         RemoteKey, record->CarId, record->RowCount(), config->carStatsVOs.size());
  }
}

void UpgradeControllerOnCar::Awake() {
  if (!config) {
    engine::Log::Error("UpgradeControllerOnCar on '{}' has no vehicle configuration", gameObject()->name());
    return;
  }
  ApplyRemoteTable();
  if (UpgradeResourceData* upgrades = upgradeConfig.get()) {
    PrefixUpgradeNames(*upgrades);
    config->BuildStatsFromUpgrades(upgrades->_upgradeConfigs);
  } else {
    config->BuildStatsFromUpgrades({});
  }
}

void from_json(const engine::Json& json, UpgradeControllerOnCar::RCUpgradeData& record) {
  record.CarId = json.value("CarId", record.CarId);
  record.ClimbingCoefficient = json.value("ClimbingCoefficient", record.ClimbingCoefficient);
  record.Acceleration = json.value("Acceleration", record.Acceleration);
  record.DriveBalance = json.value("DriveBalance", record.DriveBalance);
  record.MaxSpeed = json.value("MaxSpeed", record.MaxSpeed);
  record.MaxRpm = json.value("MaxRpm", record.MaxRpm);
  record.MaxVisualRpm = json.value("MaxVisualRpm", record.MaxVisualRpm);
  record.FuelConsumeIdle = json.value("FuelConsumeIdle", record.FuelConsumeIdle);
  record.MovingFuelConsume = json.value("MovingFuelConsume", record.MovingFuelConsume);
  record.BrakeTorque = json.value("BrakeTorque", record.BrakeTorque);
  record.ClimbingSteepness = json.value("ClimbingSteepness", record.ClimbingSteepness);
}

}  // namespace crag
